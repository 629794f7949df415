#pragma once

#include <cstdint>
#include <span>

namespace tarvik {

// Where the senders put their frames: the device link's working report, sequence number and
// handle choice, and the clock that paces the mouse.
class CommandChannel {
public:
    virtual ~CommandChannel() = default;
    // A cable or receiver handle is open.
    [[nodiscard]] virtual bool HasHandle() const = 0;
    // Builds a command frame (code, packet field, length byte, then the body from byte 7) with the
    // next sequence number and sends it on the open handle. True only when the whole frame went out
    // to a mouse that can take it: no handle, a failed or short write, or a receiver whose mouse is
    // out of reach all give false, and the sequence number is not used up.
    [[nodiscard]] virtual bool SendCommand(std::uint8_t code, std::uint8_t packetField, std::uint8_t lengthByte,
                                           std::span<const std::uint8_t> body) = 0;
    // Blocks the user-interface thread, giving the mouse time between frames.
    virtual void Pause(int milliseconds) = 0;
};

} // namespace tarvik
