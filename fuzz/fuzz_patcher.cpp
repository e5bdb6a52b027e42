// fuzz_patcher: the patcher file loader with arbitrary text; what it makes is painted and saved.
//
// A patcher may ask for any number of lines, undo steps or pixels: that costs memory and time
// as asked, which is no fault. So when the text is a patcher whose boxes ask for more than the
// bounds below, those values are cut and the patcher is loaded from its text written again;
// any other text is loaded as it is.
#include "host_sdk.h"
#include "runtime.h"

#include <nlohmann/json.hpp>

#include <string>

namespace {

const double MAX_LINES = 64;       // nlines, undos
const double MAX_SIZE = 1024;      // the width and height of patching_rect

bool cut(nlohmann::ordered_json &v, double most)
{
    if (v.is_number() && !(v.get<double>() <= most)) {
        v = most;
        return true;
    }
    return false;
}

// Cuts the boxes of a patcher and of the subpatchers its boxes hold; true when it cut any.
bool tame_patcher(nlohmann::ordered_json &patcher)
{
    if (!patcher.is_object() || !patcher.contains("boxes") || !patcher["boxes"].is_array())
        return false;
    bool changed = false;
    for (auto &entry : patcher["boxes"]) {
        if (!entry.is_object() || !entry.contains("box") || !entry["box"].is_object())
            continue;
        auto &box = entry["box"];
        for (const char *key : {"nlines", "undos"}) {
            if (!box.contains(key))
                continue;
            if (box[key].is_array()) {
                for (auto &v : box[key])
                    changed |= cut(v, MAX_LINES);
            } else {
                changed |= cut(box[key], MAX_LINES);
            }
        }
        if (box.contains("patching_rect") && box["patching_rect"].is_array())
            for (size_t i = 2; i < box["patching_rect"].size() && i < 4; i++)
                changed |= cut(box["patching_rect"][i], MAX_SIZE);
        if (box.contains("patcher"))
            changed |= tame_patcher(box["patcher"]);
    }
    return changed;
}

std::string tame(const std::string &text)
{
    nlohmann::ordered_json root = nlohmann::ordered_json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object() || !root.contains("patcher"))
        return text;
    return tame_patcher(root["patcher"]) ? root.dump() : text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    runtime::init(ext_main);
    runtime::reset();
    std::string why;
    if (runtime::patcher_load_text(tame(std::string((const char *)data, size)), why))
        runtime::patcher_text();   // saved again, kept keys and subpatchers with it
    runtime::after_step();
    runtime::reset();
    return 0;
}
