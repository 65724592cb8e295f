#pragma once
// The shop's part of the game's start: its component types for the templates, its managers
// (the purchase manager, the store and offer handlers) kept across scenes, and the hooks that
// let the level road open the shop.
class ShopStartup {
public:
    static void Register();
    static void CreateManagers();
};
