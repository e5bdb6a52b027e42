// test_examples.cpp: the packaged examples as patchers. Each examples/NAME.maxpat is what
// `qurvel example-patcher` makes of examples/NAME.qs; opened, it is laid out without a box over
// another nor a cord through one, holds the script's comments, saves back unchanged, and its
// message boxes clicked in order send what the script's own lines send.
#include "cords_clear.h"
#include "example_patcher.h"
#include "host_fixture.h"
#include "script_player.h"

#include <nlohmann/json.hpp>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// A file that cannot be opened gives an empty string, so a missing file shows up in the callers as
// a text that differs, not as an error of its own.
std::string file_text(const std::string &path)
{
    std::ifstream in(path);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names come back without their extension. Directory order is unspecified, so the sort keeps the
// order of the runs stable. A directory that cannot be opened gives an empty list, over which a
// loop checks nothing; the count asserted in the first test catches that.
std::vector<std::string> example_names()
{
    std::vector<std::string> names;
    if (DIR *d = opendir(QURVEL_SOURCE_DIR "/examples")) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            // The size test comes first so that the subtraction cannot wrap, and it also drops a
            // file named only ".qs". For "a.qs" the size is 4, the compare starts at 1 and "a" is
            // kept.
            if (n.size() > 3 && n.compare(n.size() - 3, 3, ".qs") == 0)
                names.push_back(n.substr(0, n.size() - 3));
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

std::string example(const std::string &name, const char *ext)
{
    return QURVEL_SOURCE_DIR "/examples/" + name + ext;
}

class Examples : public HostTest {};

TEST_F(Examples, EachIsThePatcherOfItsScript)
{
    std::vector<std::string> names = example_names();
    ASSERT_GE(names.size(), 10u);
    for (const std::string &name : names) {
        SCOPED_TRACE(name);
        std::ifstream script(example(name, ".qs"));
        std::string text, why;
        ASSERT_TRUE(example_patcher_json(script, text, why)) << why;
        // Comparing inside EXPECT_TRUE keeps both whole texts out of the failure message, which
        // gives the command to run instead.
        EXPECT_TRUE(file_text(example(name, ".maxpat")) == text)
            << "run: qurvel example-patcher examples/" << name << ".qs > examples/" << name << ".maxpat";
    }
}

TEST_F(Examples, EachOpensLaidOutWithItsCommentsAndSavesBackUnchanged)
{
    for (const std::string &name : example_names()) {
        SCOPED_TRACE(name);
        runtime::reset();
        std::string why, kept = file_text(example(name, ".maxpat"));
        ASSERT_TRUE(runtime::patcher_load(example(name, ".maxpat"), why)) << why;
        std::string saved = runtime::patcher_text();
        EXPECT_TRUE(saved == kept) << "saved again, the file changed";
        struct Rect {
            std::string id;
            double x, y, w, h;
        };
        std::vector<Rect> rects;
        std::string comments;
        for (t_object *b : runtime::boxes()) {
            std::vector<t_atom> r;
            ASSERT_TRUE(runtime::attr_get(b, "patching_rect", r));
            Rect q{runtime::box_id(b), atom_getfloat(&r[0]), atom_getfloat(&r[1]), atom_getfloat(&r[2]),
                   atom_getfloat(&r[3])};
            for (const Rect &o : rects)
                EXPECT_FALSE(q.x < o.x + o.w && o.x < q.x + q.w && q.y < o.y + o.h && o.y < q.y + q.h)
                    << q.id << " lies over " << o.id;
            rects.push_back(q);
            if (runtime::class_name(b) == "comment")
                comments += attr_text(b, "text") + "\n";
        }
        EXPECT_TRUE(runtime::kept_boxes().empty());
        // The cords run clear of the boxes and comments.
        std::vector<std::string> ids;
        for (const Rect &r : rects)
            ids.push_back(r.id);
        EXPECT_EQ(cords_clear::report(cords_clear::crossings(ids)), "");
        // Every comment line of the script is in a comment of the patcher.
        std::ifstream script(example(name, ".qs"));
        std::string line;
        while (std::getline(script, line)) {
            if (line.rfind("# ", 0) != 0)
                continue;
            EXPECT_NE(comments.find(line.substr(2)), std::string::npos) << line;
        }
    }
}

// What the qurvel boxes send and tell, by their script ids: lines "ID outN: ..." and
// "ID notify: ..." of the script player, or of the patcher's boxes named by their varname.
std::vector<std::string> box_outlets(const std::vector<std::string> &lines,
                                     const std::map<std::string, std::string> &names)
{
    std::vector<std::string> out;
    for (const std::string &l : lines) {
        // With "obj-3" mapped to "A", "obj-3 out0: 5" becomes "A out0: 5". Lines of boxes not in
        // the map are dropped and the order is kept, so two results can be compared as sequences.
        size_t sp = l.find(' ');
        if (sp == std::string::npos ||
            (l.compare(sp + 1, 3, "out") != 0 && l.compare(sp + 1, 7, "notify:") != 0))
            continue;
        auto n = names.find(l.substr(0, sp));
        if (n != names.end())
            out.push_back(n->second + l.substr(sp));
    }
    return out;
}

TEST_F(Examples, ClickedInOrderTheySendWhatTheScriptsSend)
{
    for (const std::string &name : example_names()) {
        SCOPED_TRACE(name);
        // The script's own lines that a patcher holds: boxes, names bound, messages.
        std::ifstream in(example(name, ".qs"));
        std::string line, kept;
        std::map<std::string, std::string> ids;     // script id -> itself
        while (std::getline(in, line)) {
            std::istringstream w(line);
            std::string first, second, third;
            w >> first >> second >> third;
            if (first == "new" && third == "qurvel")
                ids[second] = second;
            // A message line is kept only once its box's "new" line has put the id in the map.
            if ((first == "new" && third == "qurvel") || first == "bind" || ids.count(first))
                kept += line + "\n";
        }
        std::istringstream script(kept);
        std::ostringstream out, err;
        script_player::play(script, name + ".qs", out, err);
        std::vector<std::string> played;
        std::istringstream lines(out.str());
        while (std::getline(lines, line))
            played.push_back(line);

        runtime::reset();
        runtime::set_watcher(&rec);
        std::string why;
        ASSERT_TRUE(runtime::patcher_load(example(name, ".maxpat"), why)) << why;
        runtime::after_step();
        // The recorder's lines begin with box ids, while the script's begin with script ids; the
        // varnames in the file translate one to the other.
        nlohmann::json file = nlohmann::json::parse(file_text(example(name, ".maxpat")));
        std::map<std::string, std::string> varnames;
        for (const auto &b : file["patcher"]["boxes"])
            if (b["box"].contains("varname"))
                varnames[b["box"]["id"]] = b["box"]["varname"];
        // Drops what was recorded while loading, so that only the clicks' lines are compared.
        rec.take();
        std::vector<std::string> clicked;
        for (t_object *b : runtime::boxes()) {
            if (runtime::class_name(b) != "message" || attr_text(b, "text") == "\"\"")
                continue;
            runtime::box_click(b);
            runtime::after_step();
            for (const std::string &l : rec.take())
                clicked.push_back(l);
        }
        EXPECT_EQ(box_outlets(clicked, varnames), box_outlets(played, ids));
        // Two empty lists would be equal, so the script must have sent something for the
        // comparison to count.
        EXPECT_FALSE(box_outlets(played, ids).empty());
    }
}

}  // namespace
