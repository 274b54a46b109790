// Which scene the player is in: the main city's room, or one of the home base's places.
#pragma once

namespace vorda::UtilGame {

/// While the main city's room is the screen, rather than the home base. The main city, the loading after login and
/// the story runner set it.
extern bool _isMainCity;
bool IsMainCity();
void SetIsMainCity(bool value);
/// While the home base shows one of its three outside places, not a feature of it such as the spa.
bool IsHonjinOutside();
/// `IsHonjinOutside` while in the main city.
bool IsHonjinInside();
/// `IsHonjinInside` with the home base's panel open and in view.
bool IsCurrentHonjinInside();

}  // namespace vorda::UtilGame
