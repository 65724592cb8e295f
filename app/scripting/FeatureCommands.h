#pragma once
// Script commands of the wheel, the bag slots, VIP and the rooms:
//   open-wheel                      the wheel dialog as its home icon opens it
//   show-bag-slots                  the bag slot row under the dialogs, as the home page shows it
//   show-point-chest                the point chest's home button under the dialogs
//   claim-bag BAG_ID [SLOT]         a won bag stored locked in the first free slot (or SLOT)
//   expect-bag SLOT STATE|none      the saved state of a slot (TAP_TO_UNLOCK, WAITING, OPEN)
//   open-vip                        the VIP levels dialog as the profile opens it
//   show-vip-level-up               the home action of a VIP level-up, run at once
//   open-rooms                      the room dialog with its pager of rooms
void RegisterFeatureCommands();
