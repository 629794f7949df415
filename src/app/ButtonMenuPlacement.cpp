/*
 * Computes screen positions for a function box's menu and its submenus. Design-pixel offsets are
 * scaled with Scaled and added to the client origin. The FunctionMenuPlace returned for the menu,
 * including whether it was moved up, is what PlaceSubmenu takes, so the menu is placed first.
 */
#include "app/ButtonMenuPlacement.h"

#include "ui/UiScale.h"

namespace tarvik {

namespace {

// Design pixels.
constexpr int kMenuLeftOfBox = 161;
constexpr int kMenuAboveBoxBottom = 20;
constexpr int kMenuRoomBelow = 314;
constexpr int kMovedUpFromScreenBottom = 294;
constexpr int kMenuWidth = 162;

// Keeps a menu of the given width inside the screen's right edge.
int FitRight(int x, int width, const Rect& screen) { return x + width > screen.right ? screen.right - width : x; }

} // namespace

FunctionMenuPlace PlaceFunctionMenu(const Rect& box, Point window, const Rect& screen)
{
    const int x = box.left + Scaled(kMenuLeftOfBox);
    int y = box.bottom - Scaled(kMenuAboveBoxBottom);
    bool movedUp = false;
    // Example at scale 1: window.y 100 and box.bottom 500 give y 480. 100 + 480 + 314 = 894
    // exceeds a screen bottom of 768, so y becomes 768 - 100 - 294 = 374, which is 474 on screen.
    if (window.y + y + Scaled(kMenuRoomBelow) > screen.bottom) {
        y = screen.bottom - window.y - Scaled(kMovedUpFromScreenBottom);
        movedUp = true;
    }
    return {{FitRight(window.x + x, Scaled(kMenuWidth), screen), window.y + y}, movedUp};
}

Point PlaceSubmenu(const Rect& box, Point window, const Rect& screen, const FunctionMenuPlace& menu, int offset,
                   int movedOffset)
{
    const int width = Scaled(kMenuWidth);
    // A moved-up menu carries its submenus with it; otherwise they hang below the box.
    const int y = menu.movedUp ? menu.topLeft.y + Scaled(movedOffset) : window.y + box.bottom + Scaled(offset);
    int x = window.x + box.right + Scaled(kMenuLeftOfBox);
    // With no room on the right, the submenu ends at the function menu's own left edge.
    if (x + width > screen.right)
        x = menu.topLeft.x - width;
    return {x, y};
}

} // namespace tarvik
