/*
 * A model mouse behind the HID transport, with all of its mutable state in one State guarded by
 * one mutex and shared through a shared_ptr by the mouse and every Handle it opens, so handles
 * outlive the mouse. Each Plug raises the identity's generation, which goes into the paths and
 * into every handle opened, and a handle reaches the device only while its identity is plugged
 * under that same generation. Feature sends are recorded and passed to VirtualFirmware, and
 * feature gets return its status reply. Input reports are queued on matching input handles, and
 * readers wait on one condition variable. The presence sink and the frame hook run outside the
 * lock.
 */
#include "device/virtual/VirtualMouse.h"

#include "device/virtual/FrameCheck.h"
#include "device/virtual/VirtualFirmware.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>

namespace tarvik {

namespace {

// Other marks handles opened on other devices' interfaces; they carry no identity.
enum class Role { Input, Feature, Other };

// The enum's value indexes the per-identity arrays, so each identity must stay below
// kDeviceIdentityCount.
constexpr std::size_t Slot(DeviceIdentity identity) { return static_cast<std::size_t>(identity); }

constexpr std::uint16_t ProductOf(DeviceIdentity identity)
{
    return identity == DeviceIdentity::Cable ? DeviceId::kCableProduct : DeviceId::kReceiverProduct;
}

// For example, the receiver's feature interface under generation 2 gives
// "virtual/receiver/feature/2"; any role but Input gets "/feature/". Because the generation is
// part of the path, a replug lists new paths and the old ones no longer open.
std::string PathOf(DeviceIdentity identity, Role role, int generation)
{
    return std::string("virtual/") + (identity == DeviceIdentity::Cable ? "cable" : "receiver")
           + (role == Role::Input ? "/input/" : "/feature/") + std::to_string(generation);
}

} // namespace

struct VirtualMouse::State {
    explicit State(const UiClock& c) : clock(c) {}

    // Whether a handle opened on this interface of the identity still reaches the device.
    [[nodiscard]] bool Reaches(DeviceIdentity identity, int handleGeneration) const
    {
        // After an unplug and replug, a handle from generation 1 keeps failing while the identity
        // sits at generation 2, even though it is plugged.
        return plugged[Slot(identity)] && generation[Slot(identity)] == handleGeneration;
    }
    // Where the mouse sends its notifications: its cable, else its receiver while linked.
    [[nodiscard]] std::optional<DeviceIdentity> ActiveIdentity() const
    {
        // The cable wins whenever it is plugged, whatever the link state.
        if (plugged[Slot(DeviceIdentity::Cable)])
            return DeviceIdentity::Cable;
        if (plugged[Slot(DeviceIdentity::Receiver)] && firmware.status.linked)
            return DeviceIdentity::Receiver;
        return std::nullopt;
    }
    // Called with the mutex held; it queues on each matching handle and wakes the readers.
    void Deliver(DeviceIdentity identity, const InputReport& report);
    // Called without the lock, so that the sink may call back into the mouse.
    void Report(HidPresenceChange change)
    {
        // The watcher is copied under the lock and called after it is released, because std::mutex
        // is not recursive and a sink that queries the mouse would otherwise deadlock.
        HidPresenceSink* sink = nullptr;
        {
            const std::lock_guard lock(mutex);
            sink = watcher;
        }
        if (sink)
            sink->HidPresenceChanged(change);
    }

    const UiClock& clock;
    mutable std::mutex mutex;
    // Signalled whenever a blocked read may finish: a queued report, an unplug, a broken read or a
    // cancel.
    std::condition_variable changed;
    HidPresenceSink* watcher = nullptr;
    std::array<bool, kDeviceIdentityCount> plugged{};
    // Starts at 0; the first Plug makes it 1.
    std::array<int, kDeviceIdentityCount> generation{};
    std::vector<HidInterfaceInfo> others;
    bool inputHasFeature = false;
    bool accessDenied = false;
    // Counts down only on gets made while a status query is pending.
    int emptyReplies = 0;
    bool silent = false;
    int failingSends = 0;
    int failingGets = 0;
    VirtualFirmware firmware;
    std::vector<ReceivedFrame> frames;
    std::function<void(const ReceivedFrame&)> frameHook;
    // Each Handle registers itself in its constructor and removes itself in its destructor, both
    // under the mutex, so Deliver and Break reach only live handles.
    std::set<Handle*> handles;
};

class VirtualMouse::Handle final : public HidDevice {
public:
    // The constructor takes the mutex, so Open must release its own lock before it constructs a
    // handle.
    Handle(std::shared_ptr<State> state, std::optional<DeviceIdentity> identity, Role role, int generation,
           HidAttributes otherAttributes)
        : state_(std::move(state)), identity_(identity), role_(role), generation_(generation),
          otherAttributes_(otherAttributes)
    {
        const std::lock_guard lock(state_->mutex);
        state_->handles.insert(this);
    }
    ~Handle() override
    {
        const std::lock_guard lock(state_->mutex);
        state_->handles.erase(this);
    }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;

    HidAttributes Attributes() override
    {
        const std::lock_guard lock(state_->mutex);
        // A handle on another device's interface keeps answering with the attributes it was listed
        // with, whether or not anything is plugged.
        if (!identity_)
            return otherAttributes_;
        if (!Reaches())
            return {};
        return {DeviceId::kVendor, ProductOf(*identity_)};
    }

    bool SendFeatureReport(std::span<const std::uint8_t> report) override
    {
        // The frame is built and recorded under the lock, and the hook runs after the lock is
        // released, so that a hook may call Unplug.
        ReceivedFrame frame;
        std::function<void(const ReceivedFrame&)> hook;
        {
            const std::lock_guard lock(state_->mutex);
            // A wrong role, a stale handle or a length other than the frame size fails without
            // recording anything.
            if (role_ != Role::Feature || !Reaches() || report.size() != frame.bytes.size())
                return false;
            // A forced failure is not recorded either; each one uses up a single count.
            if (state_->failingSends > 0) {
                --state_->failingSends;
                return false;
            }
            frame.timeMs = state_->clock.Now();
            frame.via = *identity_;
            std::copy(report.begin(), report.end(), frame.bytes.begin());
            frame.wellFormed = IsWellFormedFrame(frame.bytes);
            // Every accepted frame is recorded, even a malformed one or one the receiver does not
            // relay.
            state_->frames.push_back(frame);
            // The receiver answers the status query itself but relays commands only over a live link.
            const bool reachesMouse = frame.via == DeviceIdentity::Cable || state_->firmware.status.linked
                                      || frame.bytes[Frame::kCommandAt] == Command::kStatusQuery;
            // With the link down, only a well-formed status query sent through the receiver
            // reaches the firmware.
            if (frame.wellFormed && reachesMouse)
                state_->firmware.Apply(frame.bytes);
            hook = state_->frameHook;
        }
        if (hook)
            hook(frame);
        return true;
    }

    bool GetFeatureReport(std::span<std::uint8_t> report) override
    {
        const std::lock_guard lock(state_->mutex);
        // The caller must place the report ID at Frame::kReportIdAt before calling, as a HID
        // get-feature call expects.
        if (role_ != Role::Feature || !Reaches() || report.size() != static_cast<std::size_t>(kDeviceReportLength)
            || report[Frame::kReportIdAt] != Frame::kReportId)
            return false;
        if (state_->failingGets > 0) {
            --state_->failingGets;
            return false;
        }
        // Silence takes precedence and uses up no empty answers. An empty answer is spent only
        // while a query is pending, so with AnswerEmptyStatus(2) the first two gets that follow
        // queries come back empty, and idle gets do not count toward the two.
        bool empty = state_->silent;
        if (!empty && state_->firmware.StatusQueryPending() && state_->emptyReplies > 0) {
            --state_->emptyReplies;
            empty = true;
        }
        const FeatureReport reply = state_->firmware.TakeStatusReply(empty);
        std::copy(reply.begin(), reply.end(), report.begin());
        return true;
    }

    int ReadInputReport(std::span<std::uint8_t> buffer) override
    {
        std::unique_lock lock(state_->mutex);
        // Failure is checked before the queue, so reports still queued when the handle breaks or
        // goes stale are dropped and the read returns -1.
        state_->changed.wait(lock, [this] { return Failing() || !queue_.empty(); });
        if (Failing())
            return -1;
        const InputReport report = queue_.front();
        queue_.pop_front();
        // The report is truncated to the buffer, and the count copied is returned; a 10-byte
        // buffer gets the first 10 bytes.
        const std::size_t length = std::min(buffer.size(), report.size());
        std::copy_n(report.begin(), length, buffer.begin());
        return static_cast<int>(length);
    }

    void CancelRead() override
    {
        {
            const std::lock_guard lock(state_->mutex);
            // The flag is never reset, so every later read on this handle returns -1 at once.
            cancelled_ = true;
        }
        state_->changed.notify_all();
    }

    // Called with the state locked.
    void Break(DeviceIdentity identity)
    {
        // Only input handles break; feature handles and later opens are unaffected.
        if (identity_ == identity && role_ == Role::Input)
            broken_ = true;
    }
    // Called with the state locked.
    void Queue(DeviceIdentity identity, const InputReport& report)
    {
        // Stale handles receive nothing, so a replug starts its new handles with empty queues.
        if (identity_ == identity && role_ == Role::Input && Reaches())
            queue_.push_back(report);
    }

private:
    [[nodiscard]] bool Reaches() const { return identity_ && state_->Reaches(*identity_, generation_); }
    // A handle on another device's interface has no identity and is never broken or queued to, so
    // its reads block until CancelRead.
    [[nodiscard]] bool Failing() const { return cancelled_ || broken_ || (identity_ && !Reaches()); }

    std::shared_ptr<State> state_;
    std::optional<DeviceIdentity> identity_;
    Role role_;
    int generation_;
    HidAttributes otherAttributes_;
    bool cancelled_ = false;
    bool broken_ = false;
    std::deque<InputReport> queue_;
};

void VirtualMouse::State::Deliver(DeviceIdentity identity, const InputReport& report)
{
    for (Handle* handle : handles)
        handle->Queue(identity, report);
    changed.notify_all();
}

VirtualMouse::VirtualMouse(const UiClock& clock) : state_(std::make_shared<State>(clock)) {}

VirtualMouse::~VirtualMouse() = default;

std::vector<HidInterfaceInfo> VirtualMouse::Enumerate()
{
    const std::lock_guard lock(state_->mutex);
    // Other devices come first, then each plugged identity's input and feature interfaces in that
    // order.
    std::vector<HidInterfaceInfo> list = state_->others;
    for (DeviceIdentity identity : kDeviceIdentities) {
        if (!state_->plugged[Slot(identity)])
            continue;
        const int generation = state_->generation[Slot(identity)];
        const std::uint16_t product = ProductOf(identity);
        // The input interface claims feature reports only when SetInputInterfaceHasFeatureReport
        // asked for it.
        list.push_back({PathOf(identity, Role::Input, generation), DeviceId::kVendor, product, kDeviceReportLength,
                        state_->inputHasFeature ? kDeviceReportLength : 0});
        list.push_back({PathOf(identity, Role::Feature, generation), DeviceId::kVendor, product, 0,
                        kDeviceReportLength});
    }
    return list;
}

HidOpenResult VirtualMouse::Open(const std::string& path)
{
    std::unique_lock lock(state_->mutex);
    // Other devices' interfaces are matched first, and they ignore both accessDenied and the plug
    // state.
    for (const HidInterfaceInfo& other : state_->others) {
        if (other.path == path) {
            lock.unlock();
            return {std::make_unique<Handle>(state_, std::nullopt, Role::Other, 0,
                                             HidAttributes{other.vendorId, other.productId}),
                    HidOpenError::None};
        }
    }
    for (DeviceIdentity identity : kDeviceIdentities) {
        if (!state_->plugged[Slot(identity)])
            continue;
        const int generation = state_->generation[Slot(identity)];
        for (Role role : {Role::Input, Role::Feature}) {
            if (PathOf(identity, role, generation) != path)
                continue;
            // Denial applies only to a path that exists; an unknown or stale path still gives
            // NotFound.
            if (state_->accessDenied)
                return {nullptr, HidOpenError::PermissionDenied};
            lock.unlock();
            return {std::make_unique<Handle>(state_, identity, role, generation, HidAttributes{}), HidOpenError::None};
        }
    }
    return {nullptr, HidOpenError::NotFound};
}

void VirtualMouse::Watch(HidPresenceSink& sink)
{
    const std::lock_guard lock(state_->mutex);
    // Only one sink is held; a later Watch replaces the earlier one.
    state_->watcher = &sink;
}

void VirtualMouse::StopWatching()
{
    const std::lock_guard lock(state_->mutex);
    state_->watcher = nullptr;
}

void VirtualMouse::Plug(DeviceIdentity identity)
{
    {
        const std::lock_guard lock(state_->mutex);
        // A second Plug of a plugged identity changes nothing and reports nothing.
        if (state_->plugged[Slot(identity)])
            return;
        state_->plugged[Slot(identity)] = true;
        // Raising the generation leaves every earlier handle of this identity stale for good.
        ++state_->generation[Slot(identity)];
    }
    state_->Report(HidPresenceChange::Arrived);
}

void VirtualMouse::Unplug(DeviceIdentity identity)
{
    {
        const std::lock_guard lock(state_->mutex);
        if (!state_->plugged[Slot(identity)])
            return;
        // The generation is kept, so InputPath and FeaturePath go on naming the old paths until
        // the next Plug.
        state_->plugged[Slot(identity)] = false;
    }
    // Woken readers find their handle no longer reaches the device and return -1.
    state_->changed.notify_all();
    state_->Report(HidPresenceChange::Removed);
}

bool VirtualMouse::Plugged(DeviceIdentity identity) const
{
    const std::lock_guard lock(state_->mutex);
    return state_->plugged[Slot(identity)];
}

std::string VirtualMouse::InputPath(DeviceIdentity identity) const
{
    const std::lock_guard lock(state_->mutex);
    // This works while unplugged too: before the first Plug it gives "virtual/cable/input/0" for
    // the cable, which Open does not find.
    return PathOf(identity, Role::Input, state_->generation[Slot(identity)]);
}

std::string VirtualMouse::FeaturePath(DeviceIdentity identity) const
{
    const std::lock_guard lock(state_->mutex);
    return PathOf(identity, Role::Feature, state_->generation[Slot(identity)]);
}

void VirtualMouse::SetOtherInterfaces(std::vector<HidInterfaceInfo> interfaces)
{
    const std::lock_guard lock(state_->mutex);
    state_->others = std::move(interfaces);
}

void VirtualMouse::SetInputInterfaceHasFeatureReport(bool both)
{
    const std::lock_guard lock(state_->mutex);
    state_->inputHasFeature = both;
}

void VirtualMouse::SetTag(std::string tag)
{
    const std::lock_guard lock(state_->mutex);
    state_->firmware.status.tag = std::move(tag);
}

void VirtualMouse::SetSensorId(std::uint8_t id)
{
    const std::lock_guard lock(state_->mutex);
    state_->firmware.status.sensorId = id;
}

void VirtualMouse::SetBattery(std::uint8_t percent)
{
    const std::lock_guard lock(state_->mutex);
    state_->firmware.status.batteryPercent = percent;
}

void VirtualMouse::SetChargeByte(std::uint8_t charge)
{
    const std::lock_guard lock(state_->mutex);
    state_->firmware.status.chargeByte = charge;
}

void VirtualMouse::SetLinked(bool linked)
{
    const std::lock_guard lock(state_->mutex);
    // The link decides both whether sends through the receiver reach the firmware and whether
    // button notifications go out through it.
    state_->firmware.status.linked = linked;
}

void VirtualMouse::AnswerEmptyStatus(int count)
{
    const std::lock_guard lock(state_->mutex);
    // The count replaces any count still left; it does not add to it.
    state_->emptyReplies = count;
}

void VirtualMouse::SetSilent(bool silent)
{
    const std::lock_guard lock(state_->mutex);
    state_->silent = silent;
}

void VirtualMouse::FailSends(int count)
{
    const std::lock_guard lock(state_->mutex);
    state_->failingSends = count;
}

void VirtualMouse::FailGets(int count)
{
    const std::lock_guard lock(state_->mutex);
    state_->failingGets = count;
}

void VirtualMouse::SetAccessDenied(bool denied)
{
    const std::lock_guard lock(state_->mutex);
    state_->accessDenied = denied;
}

void VirtualMouse::SetFrameHook(std::function<void(const ReceivedFrame&)> hook)
{
    const std::lock_guard lock(state_->mutex);
    state_->frameHook = std::move(hook);
}

void VirtualMouse::PressDpiButton()
{
    const std::lock_guard lock(state_->mutex);
    // The firmware advances even when nothing is plugged; the notification is then dropped.
    const InputReport report = state_->firmware.PressDpiButton();
    if (const std::optional<DeviceIdentity> identity = state_->ActiveIdentity())
        state_->Deliver(*identity, report);
}

void VirtualMouse::PressPollingButton()
{
    const std::lock_guard lock(state_->mutex);
    const InputReport report = state_->firmware.PressPollingButton();
    if (const std::optional<DeviceIdentity> identity = state_->ActiveIdentity())
        state_->Deliver(*identity, report);
}

void VirtualMouse::BreakInputReads(DeviceIdentity identity)
{
    {
        const std::lock_guard lock(state_->mutex);
        for (Handle* handle : state_->handles)
            handle->Break(identity);
    }
    state_->changed.notify_all();
}

void VirtualMouse::SendInputReport(DeviceIdentity identity, std::span<const std::uint8_t> report)
{
    InputReport bytes{};
    // Shorter reports are zero-padded and longer ones truncated to the report length.
    std::copy_n(report.begin(), std::min(report.size(), bytes.size()), bytes.begin());
    const std::lock_guard lock(state_->mutex);
    // Unlike the button presses, this ignores the link and the cable preference and goes straight
    // to the named identity's live input handles.
    state_->Deliver(identity, bytes);
}

void VirtualMouse::Hold(const FeatureReport& frame)
{
    const std::lock_guard lock(state_->mutex);
    // Hold skips the link check, the record and the hook, and drops a malformed frame without a
    // sign.
    if (IsWellFormedFrame(frame))
        state_->firmware.Apply(frame);
}

std::vector<ReceivedFrame> VirtualMouse::Frames() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->frames;
}

void VirtualMouse::ClearFrames()
{
    const std::lock_guard lock(state_->mutex);
    state_->frames.clear();
}

std::optional<std::vector<std::uint8_t>> VirtualMouse::Setting(std::uint8_t code) const
{
    const std::lock_guard lock(state_->mutex);
    return state_->firmware.Setting(code);
}

std::optional<std::array<std::uint8_t, 3>> VirtualMouse::Button(int deviceIndex) const
{
    const std::lock_guard lock(state_->mutex);
    return state_->firmware.Button(deviceIndex);
}

std::vector<std::uint8_t> VirtualMouse::MacroSlot(int slot) const
{
    const std::lock_guard lock(state_->mutex);
    return state_->firmware.MacroSlot(slot);
}

int VirtualMouse::FactoryResets() const
{
    const std::lock_guard lock(state_->mutex);
    return state_->firmware.FactoryResets();
}

int VirtualMouse::OpenHandles() const
{
    const std::lock_guard lock(state_->mutex);
    // The count includes handles on other devices' interfaces and stale ones not yet destroyed.
    return static_cast<int>(state_->handles.size());
}

} // namespace tarvik
