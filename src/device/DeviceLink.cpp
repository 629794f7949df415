/*
 * Keeps the mouse's HID interfaces in step with the system's device list, on the user-interface
 * thread. In Enumerate, Probe sorts each openable mouse interface into an input list or a feature
 * list per identity. Adopt then keeps or replaces the recorded paths, each found identity gets its
 * reader and feature handle, and the others are forgotten. OnDeviceChange decides when a presence
 * change needs that pass and reports a lost or returned mouse to the owner.
 */
#include "device/DeviceLink.h"

#include "device/DeviceLinkOwner.h"

#include <algorithm>
#include <optional>

namespace tarvik {

namespace {

constexpr std::uint16_t ProductOf(DeviceIdentity identity)
{
    return identity == DeviceIdentity::Cable ? DeviceId::kCableProduct : DeviceId::kReceiverProduct;
}

// An interface of another vendor or product gives no identity, and Probe skips it.
std::optional<DeviceIdentity> IdentityOf(const HidInterfaceInfo& info)
{
    if (info.vendorId != DeviceId::kVendor)
        return std::nullopt;
    for (DeviceIdentity identity : kDeviceIdentities)
        if (info.productId == ProductOf(identity))
            return identity;
    return std::nullopt;
}

// Whether the device behind an open handle is the identity's now; a handle whose device went away
// answers with no identity.
bool IsIdentity(HidDevice& device, DeviceIdentity identity)
{
    const HidAttributes attributes = device.Attributes();
    return attributes.vendorId == DeviceId::kVendor && attributes.productId == ProductOf(identity);
}

} // namespace

// An empty path never matches, so an identity with nothing recorded always takes the first
// interface the list offers.
bool DeviceLink::Offers(const std::vector<OfferedInterface>& offered, const std::string& path)
{
    return !path.empty()
        && std::any_of(offered.begin(), offered.end(), [&](const OfferedInterface& each) { return each.path == path; });
}

DeviceLink::DeviceLink(HidTransport& transport, DeviceLinkOwner& owner) : transport_(transport), owner_(owner)
{
    // Every identity gets its reader here and keeps it, so the rest of the class dereferences
    // link.reader without a null check.
    for (IdentityLink& link : links_)
        link.reader = std::make_unique<InputReader>();
}

DeviceLink::~DeviceLink()
{
    CloseHandles();
    if (notifications_)
        transport_.StopWatching();
}

void DeviceLink::RegisterForNotifications(HidPresenceSink& presence, DpiPollingNotificationSink& notifications)
{
    // Handles and readers are dropped so the next Enumerate opens them afresh; setting
    // deviceAbsent_ makes QueryStatusIfReturned ask for a status query once a pass finds the
    // mouse.
    CloseHandles();
    notifications_ = &notifications;
    deviceAbsent_ = true;
    transport_.Watch(presence);
}

void DeviceLink::CloseHandles()
{
    for (IdentityLink& link : links_) {
        link.reader->Stop();
        link.featureHandle.reset();
    }
}

void DeviceLink::Enumerate()
{
    // Ended readers are cleared first, so Adopt below records their input interface anew.
    CollectEndedReaders();
    accessDenied_ = false;

    std::array<OfferedInterfaces, kDeviceIdentityCount> offered;
    const std::vector<HidInterfaceInfo> interfaces = transport_.Enumerate();
    // Example: with 200 interfaces, members 0..149 are probed, each under its position in the full
    // list.
    const int probed = std::min(static_cast<int>(interfaces.size()), kProbedInterfaceCount);
    for (int index = 0; index < probed; ++index)
        Probe(index, interfaces[static_cast<std::size_t>(index)], offered);
    for (DeviceIdentity identity : kDeviceIdentities)
        Adopt(identity, offered[static_cast<std::size_t>(identity)]);
    // Found depends only on feature interfaces, so an identity that offers only an input interface
    // counts as absent.
    anyFound_ = std::any_of(links_.begin(), links_.end(), [](const IdentityLink& link) { return link.found; });

    for (DeviceIdentity identity : kDeviceIdentities) {
        if (Link(identity).found) {
            StartReader(identity);
            if (!Link(identity).featureHandle)
                OpenFeatureHandle(identity);
        } else {
            // Stops the reader and clears both records, so an identity gone from the list keeps no
            // handle or path.
            Forget(identity);
        }
    }
    if (anyFound_)
        owner_.StartStatusTimer();
    else
        owner_.StopStatusTimer();
    owner_.RequestApplyAfterEnumeration();
}

void DeviceLink::CollectEndedReaders()
{
    // A reader whose read failed has let go of its interface; recording the input interface afresh
    // lets the next reader find it even when it came back under another path.
    for (IdentityLink& link : links_)
        if (link.reader->Ended())
            ForgetInput(link);
}

void DeviceLink::Probe(int memberIndex, const HidInterfaceInfo& info,
                       std::array<OfferedInterfaces, kDeviceIdentityCount>& offered)
{
    const std::optional<DeviceIdentity> identity = IdentityOf(info);
    if (!identity)
        return;
    // An interface with 33-byte input reports is the reader's, whatever its feature reports are.
    const bool input = info.inputReportLength == kDeviceReportLength;
    // Example: an interface with 33-byte input reports and 33-byte feature reports goes only to
    // the input list.
    const bool feature = !input && info.featureReportLength == kDeviceReportLength;
    // CanOpen's handle closes when that call returns; an interface the user may not open is left
    // out but sets accessDenied_.
    if ((!input && !feature) || !CanOpen(info.path))
        return;
    OfferedInterfaces& mine = offered[static_cast<std::size_t>(*identity)];
    (input ? mine.input : mine.feature).push_back({memberIndex, info.path});
}

void DeviceLink::Adopt(DeviceIdentity identity, const OfferedInterfaces& offered)
{
    // An identity is present while the list offers any feature interface of it, whatever path it
    // has now: a device re-plugged before its removal was handled comes back under another path.
    IdentityLink& link = Link(identity);
    link.found = !offered.feature.empty();
    // Example: with P recorded and the list offering Q then R, the handle on P closes and Q is
    // recorded with its member index; with no feature interface offered, the path is cleared and
    // the index becomes kNoIndex.
    if (!Offers(offered.feature, link.featurePath)) {
        link.featureHandle.reset();
        link.featurePath = link.found ? offered.feature.front().path : std::string();
        link.featureIndex = link.found ? offered.feature.front().index : kNoIndex;
    } else if (link.featureHandle && !IsIdentity(*link.featureHandle, identity)) {
        // The path is the same but names another device now (the system reused it): reopen.
        link.featureHandle.reset();
    }
    // Input is adopted even when no feature interface was offered; Enumerate then forgets that
    // identity, input included.
    if (!Offers(offered.input, link.inputPath)) {
        ForgetInput(link);
        if (!offered.input.empty()) {
            link.inputPath = offered.input.front().path;
            link.inputIndex = offered.input.front().index;
        }
    }
}

bool DeviceLink::CanOpen(const std::string& path)
{
    const HidOpenResult opened = transport_.Open(path);
    if (opened.error == HidOpenError::PermissionDenied)
        accessDenied_ = true;
    return opened.device != nullptr;
}

std::unique_ptr<HidDevice> DeviceLink::OpenIdentity(const std::string& path, DeviceIdentity identity)
{
    if (path.empty())
        return nullptr;
    HidOpenResult opened = transport_.Open(path);
    if (opened.error == HidOpenError::PermissionDenied)
        accessDenied_ = true;
    if (!opened.device)
        return nullptr;
    // The list may have changed since the probe: keep only what still is this identity.
    return IsIdentity(*opened.device, identity) ? std::move(opened.device) : nullptr;
}

void DeviceLink::OpenFeatureHandle(DeviceIdentity identity)
{
    IdentityLink& link = Link(identity);
    // The old handle closes before the new open, so each identity has at most one feature handle
    // at a time.
    link.featureHandle.reset();
    link.featureHandle = OpenIdentity(link.featurePath, identity);
}

void DeviceLink::StartReader(DeviceIdentity identity)
{
    IdentityLink& link = Link(identity);
    if (link.reader->Running() || !notifications_)
        return;
    std::unique_ptr<HidDevice> device = OpenIdentity(link.inputPath, identity);
    if (!device) {
        // Clearing the input record lets the next enumeration record whatever input interface the
        // list offers then.
        ForgetInput(link);
        return;
    }
    link.reader->Start(std::move(device), *notifications_);
}

void DeviceLink::Forget(DeviceIdentity identity)
{
    IdentityLink& link = Link(identity);
    link.featureHandle.reset();
    link.featurePath.clear();
    link.featureIndex = kNoIndex;
    ForgetInput(link);
}

void DeviceLink::ForgetInput(IdentityLink& link)
{
    link.reader->Stop();
    link.inputPath.clear();
    link.inputIndex = kNoIndex;
}

void DeviceLink::OnDeviceChange(HidPresenceChange change)
{
    const bool cable = Found(DeviceIdentity::Cable);
    const bool receiver = Found(DeviceIdentity::Receiver);
    const bool wasFound = cable || receiver;
    // Example: an arrival while both identities are found does nothing, and so does a removal
    // while neither is found; every other case re-enumerates.
    if (change == HidPresenceChange::Arrived ? cable && receiver : !wasFound)
        return;
    Enumerate();
    owner_.PollStatusSoon();
    // Changes are handled after the fact: by an arrival's turn the mouse may be gone again.
    if (wasFound && !anyFound_) {
        // Marked absent so that a later arrival that finds the mouse again brings a status query.
        deviceAbsent_ = true;
        owner_.EndForLostMouse();
        return;
    }
    // An arrival that leaves the mouse found asks for a refresh here, even when
    // QueryStatusIfReturned has just asked for one.
    if (change == HidPresenceChange::Arrived) {
        QueryStatusIfReturned();
        owner_.RefreshControls();
    }
}

void DeviceLink::QueryStatusIfReturned()
{
    if (!anyFound_ || !deviceAbsent_)
        return;
    // Cleared before the query, so each return from absence produces exactly one query.
    deviceAbsent_ = false;
    owner_.MakeStatusQuery();
    owner_.RefreshControls();
}

HidDevice* DeviceLink::CommandHandle()
{
    // kDeviceIdentities lists the cable first, which gives the cable's handle precedence.
    for (DeviceIdentity identity : kDeviceIdentities)
        if (HidDevice* handle = Link(identity).featureHandle.get())
            return handle;
    return nullptr;
}

bool DeviceLink::HasCommandHandle() const
{
    return HasFeatureHandle(DeviceIdentity::Cable) || HasFeatureHandle(DeviceIdentity::Receiver);
}

bool DeviceLink::SendFeatureReport(std::span<const std::uint8_t> report)
{
    HidDevice* handle = CommandHandle();
    return handle && handle->SendFeatureReport(report);
}

bool DeviceLink::GetFeatureReport(std::span<std::uint8_t> report)
{
    HidDevice* handle = CommandHandle();
    return handle && handle->GetFeatureReport(report);
}

bool DeviceLink::HasFeatureHandle(DeviceIdentity identity) const { return Link(identity).featureHandle != nullptr; }

bool DeviceLink::ReaderRunning(DeviceIdentity identity) const { return Link(identity).reader->Running(); }

} // namespace tarvik
