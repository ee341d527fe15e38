#pragma once
#include <vector>

// The battle result panel.
class EndPanel {
public:
    // Pushes the result panel on the tip layer; every result shown so far is kept in order.
    static void Show(bool isWin) { Shown().push_back(isWin); }
    static std::vector<bool>& Shown() {
        static std::vector<bool> shown;
        return shown;
    }
};
