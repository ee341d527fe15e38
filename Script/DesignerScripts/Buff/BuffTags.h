#pragma once
#include <string>
#include <vector>

namespace Battle {
struct BuffModel;
}

namespace DesignerScripts {

// What a buff row's tags mean to the scripts: the tags a hook acts on, the tags scripts ask a row for by
// name, and the designers' labels no script reads. A tag outside all three is a content fault.
class BuffTags {
public:
    // Every tag some hook's handler map holds.
    static std::vector<std::string> Handled();
    // Tags that scripts look for on a row (HasBuffTag) rather than run.
    static const std::vector<std::string>& Read();
    // Tags the designers set that no script reads; they change nothing.
    static const std::vector<std::string>& Labels();
    // The row's tags that are none of the above, in row order.
    static std::vector<std::string> Unknown(const Battle::BuffModel& model);
};

} // namespace DesignerScripts
