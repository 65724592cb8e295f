#pragma once
// What the developer panel asks of the home screen's level map, which sits above this folder in
// the build: how many levels the map lays out. The map installs its setter when it starts; until
// one is installed the call changes nothing on screen. Main thread only.
#include <functional>

class LevelMapLayoutSeam {
public:
    using Setter = std::function<void(int amount)>;

    // Stands for LevelMapLayout::SetAmountLevelShow.
    static void SetAmountLevelShow(int amount);
    // An empty setter takes the seam back to doing nothing.
    static void Install(Setter setter);
    static bool IsInstalled();
};
