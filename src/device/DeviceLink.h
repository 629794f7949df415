#pragma once

#include "device/DeviceConstants.h"
#include "device/InputReader.h"
#include "platform/HidTransport.h"

#include <array>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace tarvik {

class DeviceLinkOwner;
class DpiPollingNotificationSink;

// Finds the mouse's HID interfaces, keeps one feature handle open per identity (cable, receiver)
// for commands and status, runs one input reader per identity, and follows devices as they come
// and go. Everything except the readers runs on the user-interface thread.
//
// Per identity the link records the interface whose input reports are 33 bytes long (the reader's)
// and the one whose feature reports are 33 bytes long (the commands'), by member index (position
// in the system's list) and path. A recorded path is kept while the list still offers it, so
// re-enumeration finds the same interface and keeps its handle; when the list offers the identity
// only under other paths (it was re-plugged), the first of them is recorded instead.
class DeviceLink {
public:
    DeviceLink(HidTransport& transport, DeviceLinkOwner& owner);
    // Stops the readers, closes the handles and ends the watch on the transport.
    ~DeviceLink();
    DeviceLink(const DeviceLink&) = delete;
    DeviceLink& operator=(const DeviceLink&) = delete;

    // From now on HID interfaces arriving and leaving are reported to `presence` (hand each change
    // to OnDeviceChange on the user-interface thread), and the notifications the readers accept to
    // `notifications`; both are called on other threads and must outlive the link. Starts with no
    // handle, no reader and the device marked absent. No reader starts before this.
    void RegisterForNotifications(HidPresenceSink& presence, DpiPollingNotificationSink& notifications);

    // Examines the first 150 HID interfaces and sets the found flags; opens the feature handle and
    // starts the reader of each identity found, closes the handle (and stops the reader) of each
    // identity not found; starts the status timer when anything was found; requests an apply pass.
    void Enumerate();

    // The device-change message: an arrival re-enumerates unless both identities are found already;
    // a removal re-enumerates when either was found. Either ends the program when it finds nothing
    // left of a mouse that was found.
    void OnDeviceChange(HidPresenceChange change);

    // After an enumeration: if a mouse interface was found while the device was marked absent,
    // clears the mark, asks for a status query and a refresh.
    void QueryStatusIfReturned();

    // Stops both readers and closes both feature handles.
    void CloseHandles();

    // The handle commands go to: the cable's when open, else the receiver's, else none.
    [[nodiscard]] HidDevice* CommandHandle();
    [[nodiscard]] bool HasCommandHandle() const;
    // Sends or reads a 33-byte feature report on the command handle; false when none is open or the
    // transfer failed.
    [[nodiscard]] bool SendFeatureReport(std::span<const std::uint8_t> report);
    [[nodiscard]] bool GetFeatureReport(std::span<std::uint8_t> report);

    [[nodiscard]] bool Found(DeviceIdentity identity) const { return Link(identity).found; }
    [[nodiscard]] bool AnyFound() const { return anyFound_; }
    [[nodiscard]] bool DeviceAbsent() const { return deviceAbsent_; }
    [[nodiscard]] bool HasFeatureHandle(DeviceIdentity identity) const;
    [[nodiscard]] bool ReaderRunning(DeviceIdentity identity) const;
    // The last enumeration saw an interface of the mouse that the user may not open: the connection
    // check says so instead of claiming that no mouse is there.
    [[nodiscard]] bool AccessDenied() const { return accessDenied_; }

    [[nodiscard]] const std::string& FeaturePath(DeviceIdentity identity) const { return Link(identity).featurePath; }
    [[nodiscard]] int FeatureMemberIndex(DeviceIdentity identity) const { return Link(identity).featureIndex; }
    [[nodiscard]] const std::string& InputPath(DeviceIdentity identity) const { return Link(identity).inputPath; }
    [[nodiscard]] int InputMemberIndex(DeviceIdentity identity) const { return Link(identity).inputIndex; }

private:
    static constexpr int kNoIndex = -1;

    struct IdentityLink {
        bool found = false;
        std::unique_ptr<HidDevice> featureHandle;
        std::string featurePath;
        int featureIndex = kNoIndex;
        std::string inputPath;
        int inputIndex = kNoIndex;
        std::unique_ptr<InputReader> reader;
    };

    [[nodiscard]] IdentityLink& Link(DeviceIdentity identity) { return links_[static_cast<std::size_t>(identity)]; }
    [[nodiscard]] const IdentityLink& Link(DeviceIdentity identity) const
    {
        return links_[static_cast<std::size_t>(identity)];
    }

    // An interface of an identity that the system's list offers, with its member index.
    struct OfferedInterface {
        int index = kNoIndex;
        std::string path;
    };
    // What one enumeration found of one identity that the user may open, in list order.
    struct OfferedInterfaces {
        std::vector<OfferedInterface> feature;
        std::vector<OfferedInterface> input;
    };

    void CollectEndedReaders();
    void Probe(int memberIndex, const HidInterfaceInfo& info,
               std::array<OfferedInterfaces, kDeviceIdentityCount>& offered);
    // Sets the found flag and the recorded interfaces of the identity from what the list offers.
    void Adopt(DeviceIdentity identity, const OfferedInterfaces& offered);
    [[nodiscard]] static bool Offers(const std::vector<OfferedInterface>& offered, const std::string& path);
    [[nodiscard]] bool CanOpen(const std::string& path);
    // Opens the path and checks that it still belongs to the identity; null otherwise.
    [[nodiscard]] std::unique_ptr<HidDevice> OpenIdentity(const std::string& path, DeviceIdentity identity);
    void OpenFeatureHandle(DeviceIdentity identity);
    void StartReader(DeviceIdentity identity);
    void Forget(DeviceIdentity identity);
    void ForgetInput(IdentityLink& link);

    HidTransport& transport_;
    DeviceLinkOwner& owner_;
    DpiPollingNotificationSink* notifications_ = nullptr;
    std::array<IdentityLink, kDeviceIdentityCount> links_;
    bool anyFound_ = false;
    bool deviceAbsent_ = true;
    bool accessDenied_ = false;
};

} // namespace tarvik
