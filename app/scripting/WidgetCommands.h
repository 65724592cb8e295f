#pragma once
// Script commands of the reward pop-ups and the fly effect:
//   show-rewards KIND:ID:VALUE...   the reward pop-up with that list (nothing is granted)
//   fly-rewards KIND:ID:VALUE COUNT [FROM_X FROM_Y TO_X TO_Y]   a flight of COUNT icons to a
//                                   reference point (1080 x 1920, top-left origin; the top-left
//                                   counter when not given), from around the screen's middle or
//                                   from FROM
//   open-settings                   the settings dialog as its icon opens it
//   expect-sound music|sound on|off the sound manager's switch
//   expect-language NAME [SECONDS]  the current language, waited for up to SECONDS
void RegisterWidgetCommands();
