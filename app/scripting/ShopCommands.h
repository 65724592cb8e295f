#pragma once
// Script commands of the shop (registered for every script run):
//   network online|offline        fixes what reachability reports (the store starts when online)
//   open-shop                     the in-game shop dialog with the store page
//   show-sale noads|package       the in-game sale dialog with the no-ads offer or a store package
//   show-packages                 the package list dialog with the catalogue's packages
//   show-sale-tabs                the sale-package dialog with its daily, weekly and monthly tabs
//   show-offer [TYPE]             the offer ladder dialog (Offer unless a PackageType is named)
//   add-package TYPE ID           gives the player the catalogue's package (a developer shortcut;
//                                 InfiniteRotary puts a timed package in the saved list)
//   show-timed-offer              the timed (infinite rotary) offer dialog
//   flash-offer ID                the catalogue's flash offer ID becomes the current one (with
//                                 the home button's countdown) and its dialog opens
//   expect-package TYPE ID STEPS  the saved package's claimed steps ("-" for none, "0,1" ...)
void RegisterShopCommands();
