#pragma once

#include "device/download/CommandChannel.h"

namespace tarvik {

class CommandBuilder;
class DeviceLink;
class UiClock;

// The senders' frames on the real device link: framed with the link's sequence number, sent on the
// command handle (cable, else receiver), paced by the user-interface clock.
class LinkCommandChannel final : public CommandChannel {
public:
    LinkCommandChannel(DeviceLink& link, CommandBuilder& commands, UiClock& clock)
        : link_(link), commands_(commands), clock_(clock)
    {
    }
    bool HasHandle() const override;
    bool SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                     std::span<const std::uint8_t> body) override;
    void Pause(int milliseconds) override;

    // What the last status reply said of the wireless link. A receiver takes frames while its mouse
    // is out of reach and drops them, so frames that could only go that way count as not sent.
    void SetMouseLinked(bool linked) { mouseLinked_ = linked; }

private:
    [[nodiscard]] bool OnlyUnlinkedReceiver() const;

    DeviceLink& link_;
    CommandBuilder& commands_;
    UiClock& clock_;
    bool mouseLinked_ = true;
};

} // namespace tarvik
