/*
 * Fills the multimedia popup with ten consumer-control rows, codes 1 to 10 showing UI texts 45 to
 * 54.
 */
#include "ui/popups/CMultimediaPopup.h"

#include "buttons/ButtonConstants.h"

namespace tarvik {

namespace {

using namespace FunctionType;
using namespace ConsumerUsage;

// Packs a 16-bit consumer usage as kConsumer, then the low byte, then the high byte: usage 0x1234
// gives {kConsumer, 0x34, 0x12}.
constexpr std::array<std::uint8_t, 3> Consumer(std::uint16_t usage)
{
    return {kConsumer, std::uint8_t(usage & 0xFF), std::uint8_t(usage >> 8)};
}

constexpr std::array<MenuRow, 10> kRows{{
    {1, 45, {}, Consumer(kMediaPlayer)},
    {2, 46, {}, Consumer(kPreviousTrack)},
    {3, 47, {}, Consumer(kNextTrack)},
    {4, 48, {}, Consumer(kStop)},
    {5, 49, {}, Consumer(kPlayPause)},
    {6, 50, {}, Consumer(kMute)},
    {7, 51, {}, Consumer(kVolumeUp)},
    {8, 52, {}, Consumer(kVolumeDown)},
    {9, 53, {}, Consumer(kMail)},
    {10, 54, {}, Consumer(kCalculator)},
}};

} // namespace

CMultimediaPopup::CMultimediaPopup(CDlgBase& owner, const RowImages& images)
    : CMenuPopup(owner, PopupKind::Multimedia, images, kRows)
{
}

} // namespace tarvik
