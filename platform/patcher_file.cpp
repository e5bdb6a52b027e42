// patcher_file.cpp: the patcher saved as JSON, and opened again.
//
// Opening validates the whole file before it makes the first box: a file that is not such a
// patcher makes nothing. What is accepted is bounded (boxes, atoms, nesting, size), so a
// hostile file costs little. Unknown keys of a box are kept in its dictionary, as the host
// keeps what it does not know; the object passes over them. A box of a class the host does
// not know is kept whole, as the file has it, and saved again; so are the cords and the
// patcher's own keys (its window rectangle, its version).
#include "host_internal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <unordered_set>

namespace {

using json = nlohmann::ordered_json;

const size_t MAX_TEXT = 256u * 1024u * 1024u;
const int MAX_DEPTH = 16;   // the patcher needs 5: root, patcher, boxes, box entry, value

json atom_json(const t_atom &a) {
    switch (a.a_type) {
    case A_LONG: return json((int64_t)a.a_w.w_long);
    case A_FLOAT:
        // JSON has no infinities: they are kept as the words the script would type.
        if (!std::isfinite(a.a_w.w_float)) return json(runtime::atom_text(a));
        return json(a.a_w.w_float);
    case A_SYM: return json(atom_getsym(&a)->s_name);
    default: return json();
    }
}

json atoms_json(const std::vector<t_atom> &atoms) {
    std::vector<const t_atom *> kept;
    for (const t_atom &a : atoms)
        if (a.a_type == A_LONG || a.a_type == A_FLOAT || a.a_type == A_SYM) kept.push_back(&a);
    if (kept.size() == 1) return atom_json(*kept[0]);
    json array = json::array();
    for (const t_atom *a : kept) array.push_back(atom_json(*a));
    return array;
}

// "line L, column C" of the byte at `offset` of `text`, both counted from 1, as an editor shows
// them (a column counts bytes).
std::string text_position(const std::string &text, size_t offset) {
    offset = std::min(offset, text.size());
    size_t line = 1 + (size_t)std::count(text.begin(), text.begin() + (long)offset, '\n');
    size_t line_start = text.rfind('\n', offset == 0 ? std::string::npos : offset - 1);
    size_t column = offset - (line_start == std::string::npos ? 0 : line_start + 1) + 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// The parser's own words for what it met, without its exception tag and its position (which
// counts characters as it read them; text_position says where that is).
std::string parser_reason(const std::string &what) {
    size_t at = what.find("parse error");
    size_t colon = at == std::string::npos ? std::string::npos : what.find(": ", at);
    std::string reason = colon == std::string::npos ? what : what.substr(colon + 2);
    // It quotes the bytes it last read, which may be anything: they print as \xNN.
    std::string shown;
    for (unsigned char c : reason) {
        if (c >= 0x20 && c < 0x7f) {
            shown += (char)c;
            continue;
        }
        char hex[8];
        std::snprintf(hex, sizeof hex, "\\x%02X", c);
        shown += hex;
    }
    return shown;
}

// A first pass that builds nothing: it counts the values and the nesting and stops at the
// first bound passed, so that a hostile text never grows a tree of its own size.
struct t_bounding_sax : nlohmann::json_sax<json> {
    const std::string &text;
    size_t values = 0;
    int depth = 0;
    std::string failure;

    explicit t_bounding_sax(const std::string &t) : text(t) {}

    bool scalar() {
        if (++values <= host::patcher_bounds().atoms) return true;
        failure = "more than " + std::to_string(host::patcher_bounds().atoms) + " atoms";
        return false;
    }
    bool enter() {
        if (++depth <= MAX_DEPTH) return true;
        failure = "nested too deeply";
        return false;
    }
    bool null() override { return scalar(); }
    bool boolean(bool) override { return scalar(); }
    bool number_integer(number_integer_t) override { return scalar(); }
    bool number_unsigned(number_unsigned_t) override { return scalar(); }
    bool number_float(number_float_t, const string_t &) override { return scalar(); }
    bool string(string_t &) override { return scalar(); }
    bool binary(binary_t &) override { return scalar(); }
    bool start_object(std::size_t) override { return enter(); }
    bool key(string_t &) override { return true; }
    bool end_object() override {
        --depth;
        return true;
    }
    bool start_array(std::size_t) override { return enter(); }
    bool end_array() override {
        --depth;
        return true;
    }
    // `position` counts the bytes read, the one that failed included.
    bool parse_error(std::size_t position, const std::string &,
                     const nlohmann::detail::exception &e) override {
        failure = "not JSON: " + text_position(text, position == 0 ? 0 : position - 1) + ": " +
                  parser_reason(e.what());
        return false;
    }
};

bool scalar_atom(const json &v, t_atom &out, std::string &why) {
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u > (uint64_t)std::numeric_limits<int64_t>::max()) {
            why = "an integer is out of range";
            return false;
        }
        atom_setlong(&out, (t_atom_long)u);
        return true;
    }
    if (v.is_number_integer()) {
        atom_setlong(&out, (t_atom_long)v.get<int64_t>());
        return true;
    }
    if (v.is_number_float()) {
        atom_setfloat(&out, v.get<double>());
        return true;
    }
    if (v.is_string()) {
        atom_setsym(&out, gensym(v.get_ref<const std::string &>().c_str()));
        return true;
    }
    if (v.is_array()) why = "an array holds an array";
    else if (v.is_object()) why = "an array holds an object";
    else if (v.is_boolean()) why = "a value is true or false, not a number or text";
    else why = "a value is null";
    return false;
}

bool value_atoms(const json &v, std::vector<t_atom> &out, std::string &why) {
    out.clear();
    if (v.is_array()) {
        for (const json &e : v) {
            t_atom a;
            if (!scalar_atom(e, a, why)) return false;
            out.push_back(a);
        }
        return true;
    }
    if (v.is_object()) {
        why = "a value is an object";
        return false;
    }
    t_atom a;
    if (!scalar_atom(v, a, why)) return false;
    out.push_back(a);
    return true;
}

struct t_pending_box {
    std::string id;
    std::string maxclass;
    std::vector<std::pair<t_symbol *, std::vector<t_atom>>> entries;
    bool kept = false;          // of no class the host knows: `raw` is saved again
    json raw;
};

struct t_kept {
    runtime::KeptBox shown;
    json raw;                   // the box's "box" object as the file had it
};

// What opened patchers held that makes no object; the host keeps it until reset.
std::vector<t_kept> &kept_table() {
    static std::vector<t_kept> *t = new std::vector<t_kept>;
    return *t;
}
json &patcher_keys() {
    static json *keys = new json(json::object());
    return *keys;
}

// The class a box is made of: its maxclass, or for an object box the first word of its text
// when that names one of the host's own classes that it saves as object boxes (print).
std::string box_class_name(const json &box, const std::string &maxclass) {
    if (maxclass != "newobj") return maxclass;
    auto text = box.find("text");
    if (text == box.end() || !text->is_string()) return maxclass;
    const std::string &t = text->get_ref<const std::string &>();
    std::string word = t.substr(0, t.find(' '));
    return word == "print" ? word : maxclass;
}

runtime::KeptBox kept_shown(const json &box, const std::string &id, const std::string &maxclass) {
    runtime::KeptBox k{id, maxclass, "", 0, 0, 0, 0};
    auto text = box.find("text");
    if (text != box.end() && text->is_string()) k.text = text->get<std::string>();
    auto rect = box.find("patching_rect");
    if (rect != box.end() && rect->is_array() && rect->size() == 4) {
        double v[4] = {0, 0, 0, 0};
        for (size_t i = 0; i < 4; ++i)
            if ((*rect)[i].is_number() && std::isfinite((*rect)[i].get<double>()))
                v[i] = (*rect)[i].get<double>();
        k.x = v[0];
        k.y = v[1];
        k.width = v[2] > 0 ? v[2] : 0;
        k.height = v[3] > 0 ? v[3] : 0;
    }
    return k;
}

// A cord end: [ID, NUMBER] with a text id and a port from 0 to 1023.
bool cord_end(const json &patchline, const char *key, std::string &id, int &port) {
    auto end = patchline.find(key);
    if (end == patchline.end() || !end->is_array() || end->size() < 2 || !(*end)[0].is_string() ||
        !(*end)[1].is_number_integer())
        return false;
    int64_t n = (*end)[1].get<int64_t>();
    if (n < 0 || n > 1023) return false;
    id = (*end)[0].get<std::string>();
    port = (int)n;
    return true;
}

bool read_lines(const json &patcher, std::vector<host::t_cord> &out, std::string &why) {
    auto lines = patcher.find("lines");
    if (lines == patcher.end()) return true;
    if (!lines->is_array()) {
        why = "not a patcher: \"lines\" is not an array";
        return false;
    }
    for (size_t i = 0; i < lines->size(); ++i) {
        const json &entry = (*lines)[i];
        auto pl = entry.is_object() ? entry.find("patchline") : entry.end();
        host::t_cord c;
        if (pl == entry.end() || !pl->is_object() || !cord_end(*pl, "source", c.from, c.outlet) ||
            !cord_end(*pl, "destination", c.to, c.inlet)) {
            why = "not a patcher: line " + std::to_string(i + 1) +
                  ": no \"patchline\" with \"source\" and \"destination\" [ID, NUMBER]";
            return false;
        }
        auto mid = pl->find("midpoints");
        if (mid != pl->end() && mid->is_array() && mid->size() % 2 == 0)
            for (const json &v : *mid)
                if (v.is_number() && std::isfinite(v.get<double>())) c.midpoints.push_back(v.get<double>());
        if (c.midpoints.size() % 2) c.midpoints.clear();
        c.kept = entry.dump();
        out.push_back(std::move(c));
    }
    return true;
}

bool read_patcher(const json &root, std::vector<t_pending_box> &out, std::string &why) {
    if (!root.is_object()) {
        why = "not a patcher: the file is not a JSON object";
        return false;
    }
    auto patcher = root.find("patcher");
    if (patcher == root.end() || !patcher->is_object()) {
        why = "not a patcher: no \"patcher\" object";
        return false;
    }
    auto boxes = patcher->find("boxes");
    if (boxes == patcher->end() || !boxes->is_array()) {
        why = "not a patcher: no \"boxes\" array";
        return false;
    }
    if (boxes->size() > host::patcher_bounds().boxes) {
        why = "not a patcher: more than " + std::to_string(host::patcher_bounds().boxes) +
              " boxes";
        return false;
    }
    size_t atoms = 0;
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < boxes->size(); ++i) {
        const json &entry = (*boxes)[i];
        std::string where = "not a patcher: box " + std::to_string(i + 1) + ": ";
        auto box = entry.is_object() ? entry.find("box") : entry.end();
        if (!entry.is_object() || box == entry.end() || !box->is_object()) {
            why = where + "no \"box\" object";
            return false;
        }
        auto id = box->find("id");
        if (id == box->end() || !id->is_string() || id->get_ref<const std::string &>().empty()) {
            why = where + "no \"id\" text";
            return false;
        }
        auto maxclass = box->find("maxclass");
        if (maxclass == box->end() || !maxclass->is_string()) {
            why = where + "no \"maxclass\" text";
            return false;
        }
        t_pending_box p;
        p.id = id->get<std::string>();
        p.maxclass = box_class_name(*box, maxclass->get<std::string>());
        if (!ids.insert(p.id).second) {
            why = where + "the id " + p.id + " is used twice";
            return false;
        }
        if (!runtime::find_class(p.maxclass.c_str())) {
            // Whatever it holds is the host's to keep, not to read.
            p.kept = true;
            p.maxclass = maxclass->get<std::string>();
            p.raw = *box;
            out.push_back(std::move(p));
            continue;
        }
        for (auto it = box->begin(); it != box->end(); ++it) {
            std::vector<t_atom> values;
            std::string bad;
            if (!value_atoms(it.value(), values, bad)) {
                why = where + "\"" + it.key() + "\": " + bad;
                return false;
            }
            atoms += values.size();
            if (atoms > host::patcher_bounds().atoms) {
                why = "not a patcher: more than " + std::to_string(host::patcher_bounds().atoms) +
                      " atoms";
                return false;
            }
            p.entries.emplace_back(gensym(it.key().c_str()), std::move(values));
        }
        out.push_back(std::move(p));
    }
    return true;
}

}  // namespace

namespace host {

t_patcher_bounds &patcher_bounds() {
    static t_patcher_bounds bounds = {10000, 10000000};
    return bounds;
}

void kept_boxes_clear() {
    kept_table().clear();
    patcher_keys() = json::object();
}

}  // namespace host

namespace runtime {

std::string patcher_text() {
    json boxes = json::array();
    t_symbol *s_jsave = gensym("jsave");
    for (t_object *box : runtime::boxes()) {
        host::t_objrec *r = host::obj_rec(box);
        json b = json::object();
        b["id"] = r->id;
        b["maxclass"] = r->cls->name;
        std::vector<t_atom> atoms;
        if (t_rect *rect = host::box_rect(r)) {
            b["patching_rect"] = json::array({rect->x, rect->y, rect->width, rect->height});
            for (json &v : b["patching_rect"])
                if (!std::isfinite(v.get<double>())) v = 0.0;
        }
        for (host::t_attrrec *a : r->cls->attrs) {
            if (a->host_attribute || !host::attr_attr_on(a, "save")) continue;
            host::attr_read(box, a, atoms);
            b[a->name] = atoms_json(atoms);
        }
        if (const host::t_methodrec *m = host::class_find_method(r->cls, s_jsave)) {
            t_dictionary *d = host::dict_new();
            host::handler_as<void (*)(void *, t_dictionary *)>(m->fn)(box, d);
            for (auto &e : host::dict_entries(d)) b[e.first->s_name] = atoms_json(e.second);
            host::dict_free(d);
        }
        json wrapped = json::object();
        wrapped["box"] = std::move(b);
        boxes.push_back(std::move(wrapped));
    }
    for (const t_kept &k : kept_table()) {
        json wrapped = json::object();
        wrapped["box"] = k.raw;
        boxes.push_back(std::move(wrapped));
    }
    json lines = json::array();
    for (const host::t_cord &c : host::cords()) {
        json kept = c.kept.empty() ? json() : json::parse(c.kept, nullptr, false);
        if (kept.is_object()) {
            lines.push_back(std::move(kept));
            continue;
        }
        json pl = json::object();
        pl["source"] = json::array({c.from, c.outlet});
        pl["destination"] = json::array({c.to, c.inlet});
        json wrapped = json::object();
        wrapped["patchline"] = std::move(pl);
        lines.push_back(std::move(wrapped));
    }
    json root = json::object();
    root["patcher"] = patcher_keys();
    root["patcher"]["boxes"] = std::move(boxes);
    if (!lines.empty()) root["patcher"]["lines"] = std::move(lines);
    // Symbols hold whatever bytes were typed; text that is not UTF-8 is replaced, not thrown.
    return root.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
}

bool patcher_save(const std::string &path, std::string &why) {
    std::string text = patcher_text();
    FILE *f = fopen(path.c_str(), "wb");
    if (!f) {
        why = std::strerror(errno);
        return false;
    }
    size_t written = fwrite(text.data(), 1, text.size(), f);
    int write_errno = errno;
    if (written != text.size()) {
        fclose(f);
        why = std::strerror(write_errno);
        return false;
    }
    if (fclose(f) != 0) {
        why = std::strerror(errno);
        return false;
    }
    return true;
}

bool patcher_load(const std::string &path, std::string &why, bool *unreadable) {
    if (unreadable) *unreadable = true;
    FILE *f = fopen(path.c_str(), "rb");
    if (!f) {
        why = "cannot read " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string text;
    char chunk[65536];
    size_t got;
    while ((got = fread(chunk, 1, sizeof chunk, f)) > 0) {
        text.append(chunk, got);
        if (text.size() > MAX_TEXT) {
            fclose(f);
            if (unreadable) *unreadable = false;
            why = path + ": not a patcher: more than " + std::to_string(MAX_TEXT) + " bytes";
            return false;
        }
    }
    // A folder opens, and fails at its first read.
    int read_errno = errno;
    bool failed = ferror(f) != 0;
    fclose(f);
    if (failed) {
        why = "cannot read " + path + ": " + std::strerror(read_errno);
        return false;
    }
    if (unreadable) *unreadable = false;
    if (patcher_load_text(text, why)) return true;
    why = path + ": " + why;
    return false;
}

bool patcher_load_text(const std::string &text, std::string &why) {
    if (text.size() > MAX_TEXT) {
        why = "not a patcher: more than " + std::to_string(MAX_TEXT) + " bytes";
        return false;
    }
    t_bounding_sax bounding(text);
    if (!json::sax_parse(text, &bounding)) {
        why = "not a patcher: " + (bounding.failure.empty() ? "not JSON" : bounding.failure);
        return false;
    }
    json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        why = "not a patcher: not JSON";
        return false;
    }
    std::vector<t_pending_box> pending;
    if (!read_patcher(root, pending, why)) return false;
    std::vector<host::t_cord> cords;
    if (!read_lines(root["patcher"], cords, why)) return false;
    for (auto it = root["patcher"].begin(); it != root["patcher"].end(); ++it)
        if (it.key() != "boxes" && it.key() != "lines") patcher_keys()[it.key()] = it.value();
    for (t_pending_box &p : pending) {
        if (p.kept) {
            runtime::KeptBox shown = kept_shown(p.raw, p.id, p.maxclass);
            std::string name = p.maxclass == "newobj" ? shown.text.substr(0, shown.text.find(' '))
                                                      : p.maxclass;
            host::report_remark("no class named " + name + ": " + p.id +
                                " is kept as an empty box");
            kept_table().push_back(t_kept{shown, std::move(p.raw)});
            continue;
        }
        t_dictionary *d = host::dict_new();
        host::dict_entries(d) = std::move(p.entries);
        box_new_from_dictionary(p.id, p.maxclass.c_str(), d);
        host::dict_free(d);
    }
    for (host::t_cord &c : cords) host::cord_add(c);
    return true;
}

std::vector<KeptBox> kept_boxes() {
    std::vector<KeptBox> out;
    for (const t_kept &k : kept_table()) out.push_back(k.shown);
    return out;
}

}  // namespace runtime
