#pragma once

#include "device/download/CommandChannel.h"

namespace tarvik {

class CommandBuilder;
class DeviceLink;
class WindowHost;

// The senders' frames on the real device link: framed with the link's sequence number, sent on the
// command handle (cable, else receiver), paced by the window host's clock.
class LinkCommandChannel final : public CommandChannel {
public:
    LinkCommandChannel(DeviceLink& link, CommandBuilder& commands, WindowHost& host)
        : link_(link), commands_(commands), host_(host)
    {
    }
    bool HasHandle() const override;
    void SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                     std::span<const std::uint8_t> body) override;
    void Pause(int milliseconds) override;

private:
    DeviceLink& link_;
    CommandBuilder& commands_;
    WindowHost& host_;
};

} // namespace tarvik
