/*
 * Keeps the virtual mouse's firmware state and changes it according to the frames applied to it.
 * Apply stores each settings payload by command code and keeps button assignments, DPI state and
 * polling interval in separate fields. Macro data is assembled chunk by chunk in per-slot
 * downloads. A status query only records its sequence number, and the next TakeStatusReply answers
 * it and clears it. The button presses change the DPI level or polling interval and return the
 * notification report the mouse would send.
 */
#include "device/virtual/VirtualFirmware.h"

#include "device/DeviceConstants.h"

#include <algorithm>

namespace tarvik {

namespace {

constexpr std::uint8_t kReplyPayloadLength = 15; // bytes 7..21
constexpr std::size_t kMacroSlotAt = Frame::kPayloadAt;
constexpr std::size_t kMacroDataAt = Frame::kPayloadAt + 1;
constexpr std::uint8_t kFullMacroChunkLength = 26;
constexpr std::uint8_t kDpiCountMask = 0x0F;

} // namespace

void VirtualFirmware::Apply(const FeatureReport& frame)
{
    const std::uint8_t code = frame[Frame::kCommandAt];
    const auto payload = frame.begin() + Frame::kPayloadAt;
    const std::size_t length = frame[Frame::kPayloadLengthAt];
    switch (code) {
    case Command::kStatusQuery:
        // Nothing is stored; the sequence number waits for TakeStatusReply, and a second query
        // before the reply replaces the first.
        pendingQuerySequence_ = frame[Frame::kSequenceAt];
        return;
    case Command::kFactoryReset:
        ForgetEverything();
        ++factoryResets_;
        return;
    case Command::kMacroData:
        CollectMacroChunk(frame);
        return;
    case Command::kKeyAssignment:
        // Button assignments are returned early and so never appear in settings_.
        buttons_[payload[0]] = std::array<std::uint8_t, 3>{payload[1], payload[2], payload[3]};
        return;
    case Command::kDpiLevels:
        // Low nibble gives the level count, raised to at least 1 so the modulo cannot divide by
        // zero; high nibble minus one gives the ordinal. 0x23 gives count 3 and ordinal 1, and
        // 0x05 gives count 5 and ordinal 0.
        dpiLevelCount_ = std::max(1, payload[0] & kDpiCountMask);
        dpiOrdinal_ = std::max(0, (payload[0] >> 4) - 1) % dpiLevelCount_;
        break;
    case Command::kPollingRate:
        pollingIntervalMs_ = payload[0];
        break;
    default:
        break;
    }
    // Each later frame with the same code replaces the stored payload entirely.
    settings_[code] = std::vector<std::uint8_t>(payload, payload + static_cast<std::ptrdiff_t>(length));
}

void VirtualFirmware::CollectMacroChunk(const FeatureReport& frame)
{
    const std::uint8_t slot = frame[kMacroSlotAt];
    const std::uint8_t index = frame[Frame::kPacketAt] >> 4;
    const std::uint8_t count = frame[Frame::kPacketAt] & 0x0F;
    const std::uint8_t length = frame[Frame::kPayloadLengthAt];
    MacroDownload& download = downloads_[slot];

    // Chunk numbers count modulo 16; a download stays open until a chunk that is not full.
    const bool continues = download.open && index == (download.chunks & 0x0F) && count == download.countNibble;
    if (!continues) {
        download = {};
        // A chunk that neither continues a download nor starts a new one at index 0 is dropped,
        // and the slot keeps its previous contents.
        if (index != 0)
            return;
        download.open = true;
        download.countNibble = count;
    }
    const auto data = frame.begin() + kMacroDataAt;
    // The first payload byte is the slot number, so each chunk contributes length - 1 data bytes,
    // which is 25 for a full chunk.
    download.data.insert(download.data.end(), data, data + (length - 1));
    ++download.chunks;
    // 60 data bytes travel as chunks of length 26, 26 and 11; the third chunk is not full and
    // closes the download.
    download.open = length == kFullMacroChunkLength;
    // The slot is updated after every chunk, so an unfinished download is already visible through
    // MacroSlot.
    slots_[slot] = download.data;
}

void VirtualFirmware::ForgetEverything()
{
    // The DPI count and ordinal, the polling interval and any pending query sequence are kept.
    settings_.clear();
    buttons_ = {};
    downloads_ = {};
    slots_ = {};
}

FeatureReport VirtualFirmware::TakeStatusReply(bool empty)
{
    FeatureReport reply{};
    reply[Frame::kReportIdAt] = Frame::kReportId;
    reply[Frame::kMarkerAt] = Frame::kMarker;
    reply[StatusReply::kEchoAt] = Command::kStatusQuery;
    // Without a pending query the reply echoes sequence 0 and carries no data.
    reply[Frame::kSequenceAt] = pendingQuerySequence_.value_or(0);
    if (pendingQuerySequence_ && !empty) {
        reply[StatusReply::kPayloadLengthAt] = kReplyPayloadLength;
        // A tag longer than kDeviceTag is cut to fit.
        const std::size_t tagLength = std::min(status.tag.size(), StatusReply::kDeviceTag.size());
        std::copy_n(status.tag.begin(), tagLength, reply.begin() + StatusReply::kTagAt);
        reply[StatusReply::kSensorIdAt] = status.sensorId;
        reply[StatusReply::kBatteryAt] = status.batteryPercent;
        reply[StatusReply::kChargeAt] = status.chargeByte;
        reply[StatusReply::kLinkAt] = status.linked ? 1 : 0;
    }
    // Clearing the pending query means a repeated call without a new query returns an empty reply.
    pendingQuerySequence_.reset();
    return reply;
}

std::optional<std::vector<std::uint8_t>> VirtualFirmware::Setting(std::uint8_t code) const
{
    const auto found = settings_.find(code);
    if (found == settings_.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::array<std::uint8_t, 3>> VirtualFirmware::Button(int index) const
{
    if (index < 0 || index >= static_cast<int>(buttons_.size()))
        return std::nullopt;
    return buttons_[static_cast<std::size_t>(index)];
}

std::vector<std::uint8_t> VirtualFirmware::MacroSlot(int slot) const
{
    // Slot 0 and slots from kSlotCount upward give an empty vector, the same result as an unused
    // slot.
    if (slot < 1 || slot >= static_cast<int>(kSlotCount))
        return {};
    return slots_[static_cast<std::size_t>(slot)];
}

InputReport VirtualFirmware::PressDpiButton()
{
    dpiOrdinal_ = (dpiOrdinal_ + 1) % dpiLevelCount_;
    if (auto found = settings_.find(Command::kDpiLevels); found != settings_.end() && !found->second.empty())
        found->second[0] = static_cast<std::uint8_t>((found->second[0] & kDpiCountMask) | ((dpiOrdinal_ + 1) << 4));
    return CurrentNotification();
}

InputReport VirtualFirmware::PressPollingButton()
{
    const auto current = std::find(kPollingIntervalsMs.begin(), kPollingIntervalsMs.end(), pollingIntervalMs_);
    // An interval missing from the table, or the last one in it, wraps around to the first.
    const auto next = current == kPollingIntervalsMs.end() || current + 1 == kPollingIntervalsMs.end()
                          ? kPollingIntervalsMs.begin()
                          : current + 1;
    pollingIntervalMs_ = *next;
    settings_[Command::kPollingRate] = {pollingIntervalMs_};
    return CurrentNotification();
}

InputReport VirtualFirmware::CurrentNotification() const
{
    InputReport report{};
    report[0] = Notification::kInputReportId;
    report[Notification::kTypeAt] = Notification::kDpiPollingType;
    report[Notification::kIntervalAt] = pollingIntervalMs_;
    // The notification reports the level counting from one, as the DPI payload does.
    report[Notification::kLevelAt] = static_cast<std::uint8_t>(dpiOrdinal_ + 1);
    return report;
}

} // namespace tarvik
