#pragma once
#include <string>
#include <vector>

namespace Battle {
class ChaState;
}

// The quick-time prompt that offers a follow-up skill.
class QTEPanel {
public:
    struct Offer {
        Battle::ChaState* cs;
        std::string skilling;
        std::string skill;
        int level;
    };
    static void Show(Battle::ChaState* cs, const std::string& skilling, const std::string& skill, int level) {
        Offers().push_back(Offer{cs, skilling, skill, level});
    }
    static std::vector<Offer>& Offers() {
        static std::vector<Offer> offers;
        return offers;
    }
};
