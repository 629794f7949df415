#pragma once

#include "ProfileSettings.h"
#include "SettingsConstants.h"

#include <array>

namespace tarvik {

// The five profile slots. A slot number outside 0..4 reaches no profile.
class ProfileStore {
public:
    [[nodiscard]] static constexpr bool IsSlot(int slot) { return slot >= 0 && slot < kProfileSlotCount; }

    // The profile in `slot`; nullptr for a slot outside 0..4.
    [[nodiscard]] ProfileSettings* Profile(int slot) { return IsSlot(slot) ? &slots_[Index(slot)] : nullptr; }
    [[nodiscard]] const ProfileSettings* Profile(int slot) const
    {
        return IsSlot(slot) ? &slots_[Index(slot)] : nullptr;
    }

    auto begin() { return slots_.begin(); }
    auto end() { return slots_.end(); }
    auto begin() const { return slots_.begin(); }
    auto end() const { return slots_.end(); }

private:
    static constexpr std::size_t Index(int slot) { return static_cast<std::size_t>(slot); }

    std::array<ProfileSettings, kProfileSlotCount> slots_;
};

} // namespace tarvik
