// patcher_file.cpp: the patcher saved as JSON, and opened again.
//
// Opening validates the whole file before it makes the first box: a file that is not such a
// patcher makes nothing. What is accepted is bounded (boxes, atoms, nesting, size), so a
// hostile file costs little. Unknown keys of a box are kept in its dictionary, as the host
// keeps what it does not know; the object passes over them. A key whose value is no atoms (an
// object, true or false, null, nested arrays) is not given to the box at all, and is saved
// back as it was. A box of a class the host does
// not know is kept whole, as the file has it, and saved again; so are the cords and the
// patcher's own keys (its window rectangle, its version).
#include "host_internal.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <limits>
#include <unordered_map>
#include <unordered_set>

namespace {

using json = nlohmann::ordered_json;

const size_t MAX_TEXT = 256u * 1024u * 1024u;
const int MAX_DEPTH = 48;   // a patcher needs 5 (root, patcher, boxes, box entry, value), 4 more per subpatcher
const int MAX_NESTING = 8;  // subpatchers in subpatchers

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

// The keys of one object being built, to find a key met twice. An ordered object looks for a
// key among all those before it at every insert, which makes an object of n keys cost
// n^2 / 2 comparisons; this finds it in a table of places, open addressing, kept at most half
// full. Up to SMALL keys are compared in place instead, as most objects are that small.
struct t_key_index {
    static const size_t SMALL = 16;
    std::vector<uint32_t> slots;    // 1 + the member's place, 0 for an empty slot
    std::vector<size_t> hashes;     // of each member's key, in their order

    static size_t hash(const std::string &k) { return std::hash<std::string>()(k); }

    void slot_put(size_t h, size_t place) {
        size_t mask = slots.size() - 1;
        size_t i = h & mask;
        while (slots[i]) i = (i + 1) & mask;
        slots[i] = (uint32_t)(place + 1);
    }

    // The place of key k among the members, or members.size() when it is new (then recorded
    // as the next member's).
    template <class Members>
    size_t find_or_add(const Members &members, const std::string &k) {
        size_t n = members.size();
        if (n < SMALL) {
            for (size_t i = 0; i < n; ++i)
                if (members[i].first == k) return i;
            return n;
        }
        if (hashes.empty()) {
            for (size_t i = 0; i < n; ++i) hashes.push_back(hash(members[i].first));
        }
        if (slots.size() < 2 * (n + 1)) {
            size_t size = 64;
            while (size < 4 * (n + 1)) size *= 2;
            slots.assign(size, 0);
            for (size_t i = 0; i < n; ++i) slot_put(hashes[i], i);
        }
        size_t h = hash(k), mask = slots.size() - 1;
        for (size_t i = h & mask; slots[i]; i = (i + 1) & mask) {
            size_t place = slots[i] - 1;
            if (hashes[place] == h && members[place].first == k) return place;
        }
        hashes.push_back(h);
        slot_put(h, n);
        return n;
    }
};

// The second pass, which builds the tree. A key met twice keeps its first place and takes its
// last value, as the parser's own builder does. The containers open are held by pointer: a
// parent gains no member while its child is open, so the child's place in it does not move.
struct t_tree_sax : nlohmann::json_sax<json> {
    json root;
    std::vector<json *> open;          // innermost last
    std::vector<t_key_index> keys;     // of each open object, in order
    std::string key_next;              // the key of the next member

    json *put(json &&v) {
        if (open.empty()) {
            root = std::move(v);
            return &root;
        }
        json *top = open.back();
        if (top->is_array()) {
            top->get_ref<json::array_t &>().push_back(std::move(v));
            return &top->get_ref<json::array_t &>().back();
        }
        // The ordered object's own vector: its operator[] takes keys, not places.
        json::object_t::Container &members = top->get_ref<json::object_t &>();
        size_t place = keys.back().find_or_add(members, key_next);
        if (place < members.size()) {
            members[place].second = std::move(v);
            return &members[place].second;
        }
        members.emplace_back(std::move(key_next), std::move(v));
        return &members.back().second;
    }
    bool null() override { return put(json()) != nullptr; }
    bool boolean(bool b) override { return put(json(b)) != nullptr; }
    bool number_integer(number_integer_t n) override { return put(json(n)) != nullptr; }
    bool number_unsigned(number_unsigned_t n) override { return put(json(n)) != nullptr; }
    bool number_float(number_float_t f, const string_t &) override { return put(json(f)) != nullptr; }
    bool string(string_t &t) override { return put(json(std::move(t))) != nullptr; }
    bool binary(binary_t &b) override { return put(json::binary(std::move(b))) != nullptr; }
    bool start_object(std::size_t) override {
        open.push_back(put(json::object()));
        keys.emplace_back();
        return true;
    }
    bool key(string_t &k) override {
        key_next = std::move(k);
        return true;
    }
    bool end_object() override {
        open.pop_back();
        keys.pop_back();
        return true;
    }
    bool start_array(std::size_t) override {
        // `keys` holds the open objects only: whenever a member is put, its object is the
        // innermost open object.
        open.push_back(put(json::array()));
        return true;
    }
    bool end_array() override {
        open.pop_back();
        return true;
    }
    bool parse_error(std::size_t, const std::string &, const nlohmann::detail::exception &) override {
        return false;
    }
};

// The tree of a text already read once (a kept cord, at a save), built in a time linear in its
// size; null when it is not JSON.
json tree_of(const std::string &text) {
    t_tree_sax tree;
    if (!json::sax_parse(text, &tree)) return json();
    return std::move(tree.root);
}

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
    why = "a value is not a number or text";
    return false;
}

// A number or a text, or an array of them: what a box's dictionary holds as atoms. Anything
// else (an object, true or false, null, an array in an array) is the host's to keep unread.
bool atoms_value(const json &v) {
    auto scalar = [](const json &e) { return e.is_number() || e.is_string(); };
    if (!v.is_array()) return scalar(v);
    return std::all_of(v.begin(), v.end(), scalar);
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
    t_atom a;
    if (!scalar_atom(v, a, why)) return false;
    out.push_back(a);
    return true;
}

using Entries = std::vector<std::pair<t_symbol *, std::vector<t_atom>>>;

// One box of an opened patcher, in the place the file gave it.
struct t_slot {
    std::string id;                 // its id here: the file's, after "OWNER/" in a subpatcher
    bool live;                      // a box was made; otherwise `raw` is of no class known here
    json raw;                       // the file's "box" object
    std::vector<std::string> own;   // the keys the box read of its dictionary when it was made
    runtime::KeptBox shown;         // what a kept box shows
};

// A patcher: the top one, or the one a subpatcher box (`p NAME`) holds.
struct t_patcher_rec {
    std::string owner;              // the id of the subpatcher box, "" for the top
    std::string name;
    std::string prefix;             // what the ids of its boxes begin with: "OWNER/"
    bool showontab = false;
    json keys;                      // its own keys as the file had them; null for a new one
    std::vector<t_slot> slots;
};

std::vector<t_patcher_rec> &patcher_table() {
    static std::vector<t_patcher_rec> *t = new std::vector<t_patcher_rec>;
    if (t->empty()) t->emplace_back();
    return *t;
}

struct t_read_box {
    std::string id;
    std::string maxclass;
    Entries entries;
    bool kept = false;
    json raw;
};

struct t_read_patcher {
    std::string owner, name, prefix;
    bool showontab = false;
    json keys;
    std::vector<t_read_box> boxes;
    std::vector<host::t_cord> cords;
};

struct t_reading {
    size_t boxes = 0, atoms = 0;
    std::vector<t_read_patcher> patchers;   // the top first, then each subpatcher, depth first
};

// The host's classes that a file saves as object boxes (maxclass "newobj"), named by the first
// word of their text.
bool object_box_class(const std::string &word) {
    if (word == "print" || word == "p" || word == "route" || word == "prepend" || word == "receive")
        return true;
    // An object box of any other class the host has: a signal box, or a plug-in's class that
    // is no user-interface box (qurvel~).
    t_class *c = runtime::find_class(word.c_str());
    host::t_classrec *r = c ? host::class_rec(c) : nullptr;
    return r && !r->box_class;
}

std::string first_word(const json &box) {
    auto text = box.find("text");
    if (text == box.end() || !text->is_string()) return "";
    const std::string &t = text->get_ref<const std::string &>();
    return t.substr(0, t.find(' '));
}

// The class a box is made of: its maxclass, or for an object box the first word of its text
// when that names one of the host's own classes.
std::string box_class_name(const json &box, const std::string &maxclass) {
    if (maxclass != "newobj") return maxclass;
    std::string word = first_word(box);
    return object_box_class(word) ? word : maxclass;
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

bool read_lines(const json &patcher, const std::string &prefix, const std::string &where,
                std::vector<host::t_cord> &out, std::string &why) {
    auto lines = patcher.find("lines");
    if (lines == patcher.end()) return true;
    if (!lines->is_array()) {
        why = "not a patcher: " + where + "\"lines\" is not an array";
        return false;
    }
    for (size_t i = 0; i < lines->size(); ++i) {
        const json &entry = (*lines)[i];
        auto pl = entry.is_object() ? entry.find("patchline") : entry.end();
        host::t_cord c;
        if (pl == entry.end() || !pl->is_object() || !cord_end(*pl, "source", c.from, c.outlet) ||
            !cord_end(*pl, "destination", c.to, c.inlet)) {
            why = "not a patcher: " + where + "line " + std::to_string(i + 1) +
                  ": no \"patchline\" with \"source\" and \"destination\" [ID, NUMBER]";
            return false;
        }
        c.from = prefix + c.from;
        c.to = prefix + c.to;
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

bool read_patcher(const json &patcher, t_read_patcher self, const std::string &where,
                  int nesting, t_reading &r, std::string &why);

// One box entry of a patcher: its class, its atoms, and the patcher it holds when it is a
// subpatcher box.
bool read_box(const json &entry, const std::string &where, const std::string &prefix,
              std::unordered_set<std::string> &ids, int nesting, t_read_box &p,
              t_reading &r, std::string &why) {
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
    std::string file_id = id->get<std::string>();
    p.id = prefix + file_id;
    p.maxclass = box_class_name(*box, maxclass->get<std::string>());
    p.raw = *box;
    if (!ids.insert(file_id).second) {
        why = where + "the id " + file_id + " is used twice";
        return false;
    }
    if (!runtime::find_class(p.maxclass.c_str())) {
        // Whatever it holds is the host's to keep, not to read.
        p.kept = true;
        p.maxclass = maxclass->get<std::string>();
        return true;
    }
    const bool subpatcher = p.maxclass == "p";
    for (auto it = box->begin(); it != box->end(); ++it) {
        if (subpatcher && it.key() == "patcher") continue;   // read below, by the host
        // Not given to the box: it stays in `raw` and is saved back as the file had it.
        if (!atoms_value(it.value())) continue;
        std::vector<t_atom> values;
        std::string bad;
        if (!value_atoms(it.value(), values, bad)) {
            why = where + "\"" + it.key() + "\": " + bad;
            return false;
        }
        r.atoms += values.size();
        if (r.atoms > host::patcher_bounds().atoms) {
            why = "not a patcher: more than " + std::to_string(host::patcher_bounds().atoms) +
                  " atoms";
            return false;
        }
        p.entries.emplace_back(gensym(it.key().c_str()), std::move(values));
    }
    if (!subpatcher) return true;
    t_read_patcher child;
    child.owner = p.id;
    std::string text = box->value("text", std::string("p"));
    size_t name_at = text.find_first_not_of(' ', 1);
    child.name = name_at == std::string::npos ? "" : text.substr(name_at);
    child.prefix = p.id + "/";
    auto inner = box->find("patcher");
    if (inner == box->end()) {
        child.keys = json::object();
        r.patchers.push_back(std::move(child));
        return true;
    }
    if (!inner->is_object()) {
        why = where + "\"patcher\" is not an object";
        return false;
    }
    if (nesting >= MAX_NESTING) {
        why = where + "subpatchers nested more than " + std::to_string(MAX_NESTING) + " deep";
        return false;
    }
    // `where` begins with the refusal's own words; the subpatcher's reports say them once,
    // before the whole path of boxes down to it.
    const std::string refusal = "not a patcher: ";
    std::string path = where.rfind(refusal, 0) == 0 ? where.substr(refusal.size()) : where;
    return read_patcher(*inner, std::move(child), path + "subpatcher: ", nesting + 1, r, why);
}

bool read_patcher(const json &patcher, t_read_patcher self, const std::string &where,
                  int nesting, t_reading &r, std::string &why) {
    auto boxes = patcher.find("boxes");
    if (boxes == patcher.end() || !boxes->is_array()) {
        why = "not a patcher: " + where + "no \"boxes\" array";
        return false;
    }
    r.boxes += boxes->size();
    if (r.boxes > host::patcher_bounds().boxes) {
        why = "not a patcher: more than " + std::to_string(host::patcher_bounds().boxes) +
              " boxes";
        return false;
    }
    auto tab = patcher.find("showontab");
    self.showontab = tab != patcher.end() && tab->is_number() && tab->get<double>() != 0;
    self.keys = patcher;
    size_t index = r.patchers.size();
    r.patchers.push_back(std::move(self));
    std::unordered_set<std::string> ids;
    for (size_t i = 0; i < boxes->size(); ++i) {
        t_read_box p;
        std::string at = "not a patcher: " + where + "box " + std::to_string(i + 1) + ": ";
        // A copy of the prefix: a subpatcher read below adds to the table.
        std::string prefix = r.patchers[index].prefix;
        if (!read_box((*boxes)[i], at, prefix, ids, nesting, p, r, why)) return false;
        r.patchers[index].boxes.push_back(std::move(p));
    }
    return read_lines(patcher, r.patchers[index].prefix, where, r.patchers[index].cords, why);
}

// An attribute a box writes when its patcher is saved: the class's own, marked to save.
bool saved_attribute(const host::t_attrrec *a) {
    return !a->host_attribute && host::attr_attr_on(a, "save");
}

// The keys a box writes of itself: id, maxclass, its place, the attributes its class saves and
// what its jsave adds.
json box_written(t_object *box, const std::string &file_id) {
    host::t_objrec *r = host::obj_rec(box);
    json b = json::object();
    b["id"] = file_id;
    // A plain object is saved as the object box it was typed into.
    b["maxclass"] = r->cls->box_class ? r->cls->name : "newobj";
    if (!r->cls->box_class) b["text"] = r->object_text;
    std::vector<t_atom> atoms;
    if (t_rect *rect = host::box_rect(r)) {
        b["patching_rect"] = json::array({rect->x, rect->y, rect->width, rect->height});
        for (json &v : b["patching_rect"])
            if (!std::isfinite(v.get<double>())) v = 0.0;
    }
    for (host::t_attrrec *a : r->cls->attrs) {
        if (!saved_attribute(a)) continue;
        host::attr_read(box, a, atoms);
        b[a->name->s_name] = atoms_json(atoms);
    }
    static t_symbol *s_jsave = gensym("jsave");
    if (const host::t_methodrec *m = host::class_find_method(r->cls, s_jsave)) {
        t_dictionary *d = sdk_dictionary_new();
        if (d) host::handler_as<void (*)(void *, t_dictionary *)>(m->fn)(box, d);
        for (long i = 0; i < sdk_dictionary_count(d); ++i) {
            long n;
            const t_atom *values;
            t_symbol *key = sdk_dictionary_entry(d, i, &n, &values);
            b[key->s_name] = atoms_json(std::vector<t_atom>(values, values + n));
        }
        sdk_dictionary_free(d);
    }
    return b;
}

bool same_atoms(const json &a, const json &b) {
    std::vector<t_atom> x, y;
    std::string why;
    if (!value_atoms(a, x, why) || !value_atoms(b, y, why) || x.size() != y.size()) return false;
    for (size_t i = 0; i < x.size(); ++i) {
        bool nx = x[i].a_type != A_SYM, ny = y[i].a_type != A_SYM;
        if (nx != ny) return false;
        if (nx ? atom_getfloat(&x[i]) != atom_getfloat(&y[i]) : x[i].a_w.w_sym != y[i].a_w.w_sym)
            return false;
    }
    return true;
}

// The file's box with what the box writes now: a key it read when opened and writes no more
// goes, a value it changed is replaced where it stands, a key the file lacks goes at the end
// (so the box holds every attribute its class saves, at its default too, as a box saved
// since it was made does); the rest stays as the file had it, in its form ([""] stays a list,
// 20 stays 20 rather than 20.0).
json box_merged(const t_slot &s, const json &written) {
    json out = s.raw;
    for (const std::string &k : s.own)
        if (!written.contains(k)) out.erase(k);
    for (auto it = written.begin(); it != written.end(); ++it) {
        auto was = out.find(it.key());
        if (was != out.end() && same_atoms(*was, it.value())) continue;
        out[it.key()] = it.value();
    }
    return out;
}

json wrapped(const char *key, json value) {
    json w = json::object();
    w[key] = std::move(value);
    return w;
}

// The keys the host writes for a patcher it made, its rectangle around these boxes.
json new_patcher_keys(const json &boxes) {
    double right = 640, bottom = 480;
    for (const json &b : boxes) {
        const json &r = b["box"].value("patching_rect", json::array());
        if (r.is_array() && r.size() == 4 && r[0].is_number() && r[2].is_number()) {
            right = std::max(right, r[0].get<double>() + r[2].get<double>() + 40);
            bottom = std::max(bottom, r[1].get<double>() + r[3].get<double>() + 40);
        }
    }
    return json::parse(runtime::new_patcher_json(100, 100, right, bottom));
}

// Where each box is (the patcher index of its slot), and which patcher each subpatcher box
// holds, found once for a save.
struct t_places {
    std::unordered_map<std::string, size_t> box;
    std::unordered_map<std::string, size_t> held;
};

json patcher_json(size_t index, const t_places &places) {
    const std::unordered_map<std::string, size_t> &where_boxes = places.box;
    const std::vector<t_patcher_rec> &table = patcher_table();
    const t_patcher_rec &p = table[index];
    json boxes = json::array();
    for (const t_slot &s : p.slots) {
        if (!s.live) {
            boxes.push_back(wrapped("box", s.raw));
            continue;
        }
        t_object *box = runtime::box_find(s.id);
        if (!box) continue;
        json b = box_merged(s, box_written(box, s.id.substr(p.prefix.size())));
        auto held = places.held.find(s.id);
        if (held != places.held.end()) b["patcher"] = patcher_json(held->second, places);
        boxes.push_back(wrapped("box", std::move(b)));
    }
    if (index == 0)
        for (t_object *box : runtime::boxes()) {
            const std::string &id = runtime::box_id(box);
            if (where_boxes.count(id)) continue;
            json b = box_written(box, id);
            int inlets = 0, outlets = 0;
            runtime::box_ports(box, inlets, outlets);
            b["numinlets"] = inlets;
            b["numoutlets"] = outlets;
            // What each outlet was made to send, left to right (the last made is outlet 0).
            host::t_objrec *r = host::obj_rec(box);
            if (outlets > 0 && r && r->outlets.size() == (size_t)outlets) {
                json types = json::array();
                for (size_t i = r->outlets.size(); i-- > 0;) types.push_back(r->outlets[i]->type);
                b["outlettype"] = std::move(types);
            }
            boxes.push_back(wrapped("box", std::move(b)));
        }
    json lines = json::array();
    for (const host::t_cord &c : host::cords()) {
        auto from = where_boxes.find(c.from);
        if ((from == where_boxes.end() ? 0 : from->second) != index) continue;
        json kept = c.kept.empty() ? json() : tree_of(c.kept);
        if (kept.is_object()) {
            lines.push_back(std::move(kept));
            continue;
        }
        json pl = json::object();
        pl["source"] = json::array({c.from.substr(p.prefix.size()), c.outlet});
        pl["destination"] = json::array({c.to.substr(p.prefix.size()), c.inlet});
        lines.push_back(wrapped("patchline", std::move(pl)));
    }
    bool made_here = !p.keys.is_object();
    json out = made_here ? new_patcher_keys(boxes) : p.keys;
    out["boxes"] = std::move(boxes);
    if (made_here || out.contains("lines") || !lines.empty()) out["lines"] = std::move(lines);
    return out;
}

// Forgets the places of boxes that are gone: a box made later under the same id is new.
void slots_prune() {
    for (t_patcher_rec &p : patcher_table())
        p.slots.erase(std::remove_if(p.slots.begin(), p.slots.end(),
                                     [](const t_slot &s) {
                                         return s.live && !runtime::box_find(s.id);
                                     }),
                      p.slots.end());
}

std::unordered_map<std::string, size_t> box_patchers() {
    std::unordered_map<std::string, size_t> out;
    const std::vector<t_patcher_rec> &table = patcher_table();
    for (size_t i = 0; i < table.size(); ++i)
        for (const t_slot &s : table[i].slots) out[s.id] = i;
    return out;
}

}  // namespace

namespace host {

t_patcher_bounds &patcher_bounds() {
    static t_patcher_bounds bounds = {10000, 10000000};
    return bounds;
}

void kept_boxes_clear() {
    patcher_table().clear();
}

}  // namespace host

namespace runtime {

std::string new_patcher_json(double x, double y, double width, double height) {
    json p = json::object();
    p["fileversion"] = 1;
    json app = json::object();
    app["major"] = 8;
    app["minor"] = 6;
    app["revision"] = 0;
    app["architecture"] = "x64";
    app["modernui"] = 1;
    p["appversion"] = std::move(app);
    p["classnamespace"] = "box";
    p["rect"] = json::array({x, y, width, height});
    p["bglocked"] = 0;
    p["openinpresentation"] = 0;
    p["default_fontsize"] = 12.0;
    p["default_fontface"] = 0;
    p["default_fontname"] = "Arial";
    p["gridonopen"] = 1;
    p["gridsize"] = json::array({15.0, 15.0});
    p["gridsnaponopen"] = 1;
    p["objectsnaponopen"] = 1;
    p["statusbarvisible"] = 2;
    p["toolbarvisible"] = 1;
    p["boxes"] = json::array();
    p["lines"] = json::array();
    return p.dump();
}

std::string saved_defaults_json(t_class *c) {
    json out = json::object();
    if (host::t_classrec *r = host::class_rec(c))
        for (host::t_attrrec *a : r->attrs) {
            if (!saved_attribute(a)) continue;
            long n;
            const t_atom *def;
            if (!host::attr_attr(a, "default", n, def) || !n) return "";
            out[a->name->s_name] = atoms_json(std::vector<t_atom>(def, def + n));
        }
    return out.dump();
}

std::string patcher_text() {
    json root = json::object();
    t_places places;
    places.box = box_patchers();
    const std::vector<t_patcher_rec> &table = patcher_table();
    for (size_t i = 1; i < table.size(); ++i) places.held[table[i].owner] = i;
    root["patcher"] = patcher_json(0, places);
    // Symbols hold whatever bytes were typed; text that is not UTF-8 is replaced, not thrown.
    return root.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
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
    const json root = tree_of(text);
    if (!root.is_object()) {
        why = "not a patcher: the file is not a JSON object";
        return false;
    }
    auto top = root.find("patcher");
    if (top == root.end() || !top->is_object()) {
        why = "not a patcher: no \"patcher\" object";
        return false;
    }
    t_reading reading;
    if (!read_patcher(*top, t_read_patcher(), "", 0, reading, why)) return false;

    slots_prune();
    std::vector<t_patcher_rec> &table = patcher_table();
    // A second file opened into the same host adds its keys to the first's.
    if (!table[0].keys.is_object() || table[0].keys.empty())
        table[0].keys = *top;
    else
        for (auto it = top->begin(); it != top->end(); ++it) table[0].keys[it.key()] = it.value();
    for (size_t i = 0; i < reading.patchers.size(); ++i) {
        t_read_patcher &rp = reading.patchers[i];
        if (i > 0) {
            t_patcher_rec p;
            p.owner = rp.owner;
            p.name = rp.name;
            p.prefix = rp.prefix;
            p.showontab = rp.showontab;
            p.keys = std::move(rp.keys);
            table.push_back(std::move(p));
        }
        size_t index = i == 0 ? 0 : table.size() - 1;
        for (t_read_box &b : rp.boxes) {
            if (b.kept) {
                runtime::KeptBox shown = kept_shown(b.raw, b.id, b.maxclass);
                std::string name = b.maxclass == "newobj" ? shown.text.substr(0, shown.text.find(' '))
                                                          : b.maxclass;
                host::report_remark("no class named " + name + ": " + b.id +
                                    " is kept as an empty box");
                table[index].slots.push_back(t_slot{b.id, false, std::move(b.raw), {}, shown});
                continue;
            }
            t_dictionary *d = sdk_dictionary_new();
            for (auto &e : b.entries)
                if (d && dictionary_appendatoms(d, e.first, (long)e.second.size(),
                                                e.second.data()) != MAX_ERR_NONE) {
                    sdk_dictionary_free(d);
                    d = nullptr;
                }
            if (!d) {
                host::report_remark("no memory for the box " + b.id);
                continue;
            }
            std::vector<t_symbol *> read;
            host::g_keys_read = &read;
            t_object *made = box_new_from_dictionary(b.id, b.maxclass.c_str(), d);
            host::g_keys_read = nullptr;
            sdk_dictionary_free(d);
            if (!made) continue;
            t_slot s{b.id, true, std::move(b.raw), {}, {}};
            for (t_symbol *key : read) s.own.push_back(key->s_name);
            table[index].slots.push_back(std::move(s));
        }
        for (host::t_cord &c : rp.cords) host::cord_add(c);
    }
    return true;
}

std::vector<KeptBox> kept_boxes() {
    std::vector<KeptBox> out;
    for (const t_patcher_rec &p : patcher_table())
        for (const t_slot &s : p.slots)
            if (!s.live) out.push_back(s.shown);
    return out;
}

std::vector<Patcher> patchers() {
    std::vector<Patcher> out;
    for (const t_patcher_rec &p : patcher_table()) {
        Patcher q{p.owner, p.name, p.showontab, {}};
        for (const t_slot &s : p.slots)
            if (!s.live || box_find(s.id)) q.boxes.push_back(s.id);
        out.push_back(std::move(q));
    }
    // Boxes made since the file was opened are the top patcher's, after its own.
    std::unordered_map<std::string, size_t> placed = box_patchers();
    for (t_object *box : boxes())
        if (!placed.count(box_id(box))) out[0].boxes.push_back(box_id(box));
    return out;
}

std::string box_patcher(const std::string &id) {
    for (const t_patcher_rec &p : patcher_table())
        for (const t_slot &s : p.slots)
            if (s.id == id) return p.owner;
    return "";
}

}  // namespace runtime
