// test_platform.cpp: the stand-in host, driven through a small class of its own ("ptest"):
// dispatch, attributes, construction from dictionaries, outlets, queue elements and defer,
// memory counting, atoms as text, the global region, patcher files, presets and paint.
#include "host_api.h"
#include "host_internal.h"   // the patcher bounds, lowered to keep the huge cases small
#include "runtime.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------------
// The test class
// ---------------------------------------------------------------------------------------------

struct t_ptest {
    // The box header has to stay the first field. ptest_new casts the new pointer to t_object, and
    // the tests cast a t_object back to t_ptest, so both views of the box must start at the same
    // address.
    t_jbox box;
    void *out_first;            // made first: rightmost, outlet 2
    void *out_second;           // outlet 1
    void *out_third;            // made last: leftmost, outlet 0
    // Made in ptest_new and released in ptest_free. ptest_poke sets it, and
    // DeferFollowsTheThreadItIsCalledOn reads the field directly to set the element from threads
    // of its own.
    void *qelem;
    t_symbol *name;
    // Written element by element by the default accessors, so a message with fewer atoms changes
    // only the front: after "pair 1 2", the message "pair 5" leaves 5 and 2. The class default is
    // 0 and 1000.
    double pair[2];
    long count;                 // "long": min 0, max 10, default setter
    long locked;                // "long": ATTR_SET_OPAQUE_USER
    int32_t first;              // "int32": custom setter, declared before `second`
    int32_t second;             // "int32": custom setter
    int32_t lo, hi;             // "int32", side by side: the default accessors keep to 4 bytes
    long big;                   // "long": a C long, as wide as the host's
    float ratio;                // "float32"
    int8_t flag;
    // Setting the colour is how the tests ask for a redraw without calling a redraw function, so
    // the "paint" mark put on this attribute in ptest_main matters to the queue and frame tests as
    // much as to the drawing.
    t_jrgba color;              // paint 1
};

// Filled at the end of ptest_main and read by ptest_new for object_alloc, so no box can be made
// before the class has been registered.
t_class *g_ptest_class = nullptr;
// What the class got for an attribute-attribute text it could not read.
t_max_err g_ptest_unreadable = MAX_ERR_NONE;
// Shared by the handlers and cleared in SetUp. It has no lock: a test that lets another thread
// write to it joins that thread, or waits for scheduler_call to return, before reading it.
std::vector<std::string> g_log;   // what the handlers were called with, in order

// Puts a blank before each atom, the first included, and gives an empty string for no atoms. That
// is why expected values in the tests start with a blank, as in " 7", and why callers append the
// result directly after a selector or a colon.
std::string atoms_text(long argc, const t_atom *argv) {
    std::string out;
    for (long i = 0; i < argc; ++i) out += " " + runtime::atom_text(argv[i]);
    return out;
}

// Logs the box's count so that a test with two boxes can tell whose task ran: a box left at the
// default says "task 4", one sent "count 1" says "task 1".
void ptest_task(t_ptest *x) { g_log.push_back("task " + std::to_string(x->count)); }

// Builds a box from the dictionary the host passes. The keys are scanned first, while nothing is
// allocated; then the box header is set up, the attributes are applied, and the queue element and
// outlets are made. Returning null at the early exits tells the host that there is no box.
void *ptest_new(t_symbol *s, long argc, t_atom *argv) {
    (void)s;
    t_dictionary *d = object_dictionaryarg(argc, argv);
    if (!d) return nullptr;
    long n = 0;
    t_symbol **keys = nullptr;
    dictionary_getkeys(d, &n, &keys);
    // Two keys are meant for the tests. "refuse" makes construction fail, whatever its value.
    // "extra" logs its atoms, which shows that what ptest_jsave wrote to a file comes back through
    // the dictionary when the file is opened.
    for (long i = 0; i < n; ++i)
        if (keys[i] == gensym("refuse")) {
            // The key array belongs to this function once dictionary_getkeys has filled it, so
            // this early return has to release it just as the normal path below does.
            dictionary_freekeys(d, n, keys);
            return nullptr;
        } else if (keys[i] == gensym("extra")) {
            long ac;
            t_atom *av;
            dictionary_getatoms(d, keys[i], &ac, &av);
            g_log.push_back("extra" + atoms_text(ac, av));
        }
    dictionary_freekeys(d, n, keys);
    t_ptest *x = (t_ptest *)object_alloc(g_ptest_class);
    if (!x) return nullptr;
    jbox_new(&x->box, 0, argc, argv);
    x->box.b_firstin = (t_object *)x;
    // The custom setters run inside this call, so their log lines appear during construction. The
    // queue element and the outlets do not exist yet at this point: a setter that sent something
    // out or set the element would find those fields unfilled.
    attr_dictionary_process(x, d);
    x->qelem = qelem_new(x, QURVEL_METHOD(ptest_task));
    // The order of these three calls is what numbers the outlets. Swapping two of them would
    // change the indexes that OutletsNumberFromTheLastMade expects from ptest_emit.
    x->out_first = bangout(x);
    x->out_second = listout(x);
    x->out_third = outlet_new(x, nullptr);
    jbox_ready(&x->box);
    return x;
}

// Frees the queue element before the box, so a task that was set but has not run cannot be called
// later with a freed box. The log line comes last and uses no field of the box.
void ptest_free(t_ptest *x) {
    qelem_free(x->qelem);
    jbox_free(&x->box);
    g_log.push_back("freed");
}

void ptest_int(t_ptest *, t_atom_long n) { g_log.push_back("int " + std::to_string(n)); }
// Goes through an atom so that the number is written by runtime::atom_text: 4 is logged as "4.0"
// and 2.5 as "2.5", where std::to_string would give "4.000000" and "2.500000".
void ptest_float(t_ptest *, double f) {
    t_atom a;
    atom_setfloat(&a, f);
    g_log.push_back("float" + atoms_text(1, &a));
}
// Registered for both "list" and "gimme", so the selector it logs is what tells the two apart. The
// atom count comes before the colon: "1 2.5 x" gives "list 3: 1 2.5 x", and an empty list gives
// "list 0:".
void ptest_list(t_ptest *, t_symbol *s, long argc, t_atom *argv) {
    g_log.push_back(std::string(s->s_name) + " " + std::to_string(argc) + ":" +
                    atoms_text(argc, argv));
}
void ptest_fix(t_ptest *, t_atom_long a, t_atom_long b) {
    g_log.push_back("fix " + std::to_string(a) + " " + std::to_string(b));
}
// The quotes in the log make an empty symbol visible, which matters for ptest_dsym: without an
// argument it logs dsym "" instead of a line with nothing after the name.
void ptest_sym(t_ptest *, t_symbol *s) { g_log.push_back("sym \"" + std::string(s->s_name) + "\""); }
void ptest_dsym(t_ptest *, t_symbol *s) { g_log.push_back("dsym \"" + std::string(s->s_name) + "\""); }
void ptest_bang(t_ptest *) { g_log.push_back("bang"); }
// Takes a double, a pointer and an integer in one call, so it checks that the dispatcher passes
// each argument in its own kind. "mix 3 s" arrives as 3.0, the symbol s and 0, the last filled in
// because A_DEFLONG allows it to be left out.
void ptest_mix(t_ptest *, double f, t_symbol *s, t_atom_long n) {
    t_atom a;
    atom_setfloat(&a, f);
    g_log.push_back("mix" + atoms_text(1, &a) + " " + s->s_name + " " + std::to_string(n));
}
// Sends through each outlet, starting with the one made first, so the watcher sees indexes 2, 1, 0
// and 0 again. The "clear" message has no atoms and passes a null pointer along with the zero
// count.
void ptest_emit(t_ptest *x) {
    outlet_bang(x->out_first);
    t_atom a[2];
    atom_setlong(&a[0], 1);
    atom_setsym(&a[1], gensym("b"));
    outlet_list(x->out_second, gensym("whatever"), 2, a);
    outlet_anything(x->out_third, gensym("clear"), 0, nullptr);
    outlet_float(x->out_third, 0.25);
}
// Sets the element twice on purpose: the tests expect a single "task" line from the next step,
// because an element that is already waiting is not queued a second time.
void ptest_poke(t_ptest *x) {
    qelem_set(x->qelem);
    qelem_set(x->qelem);
}
// Produces six watcher lines in a fixed order. The first three and the notification carry the
// object and so the box's id; post and error have no object, so their lines have no id in front.
void ptest_say(t_ptest *x) {
    object_post((t_object *)x, "said %d %s", 3, "words");
    // A text of 600 characters checks that a long console line arrives whole. The temporary string
    // lives until the end of this statement, so the pointer from c_str stays valid for the call.
    object_warn((t_object *)x, "%s", std::string(600, 'w').c_str());
    object_error((t_object *)x, "bad %.2f", 0.5);
    post("plain %s", "post");
    error("plain %s", "error");
    object_notify(x, gensym("modified"), nullptr);
}
// Draws background, oval, bottom line and text in that order, each over the one before. With the
// 80 x 50 box of the paint test the oval spans x 30 to 50 and y 15 to 35, so its middle is pixel
// 40, 25, which the test expects to be blue.
void ptest_paint(t_ptest *x, t_object *view) {
    t_jgraphics *g = (t_jgraphics *)patcherview_get_jgraphics(view);
    t_rect r;
    jbox_get_rect_for_view((t_object *)x, view, &r);
    jgraphics_set_source_jrgba(g, &x->color);
    // Starts at 0, 0 and uses only the width and height of the rectangle: drawing is relative to
    // the box, not to its place in the patcher.
    jgraphics_rectangle(g, 0, 0, r.width, r.height);
    jgraphics_fill(g);
    t_jrgba blue = {0., 0., 1., 1.};
    jgraphics_set_source_jrgba(g, &blue);
    jgraphics_oval(g, r.width / 2 - 10, r.height / 2 - 10, 20, 20);
    jgraphics_fill(g);
    t_jrgba black = {0., 0., 0., 1.};
    jgraphics_set_source_jrgba(g, &black);
    jgraphics_set_line_width(g, 1);
    // A line one pixel wide spreads half a pixel to each side of its path. At height 50 the path
    // lies at 49.5 and covers y from 49 to 50, exactly the last pixel row; at a whole number it
    // would blur over two rows.
    jgraphics_move_to(g, 0, r.height - 0.5);
    jgraphics_line_to(g, r.width, r.height - 0.5);
    jgraphics_stroke(g);
    t_jfont *f = jfont_create("Arial", JGRAPHICS_FONT_SLANT_NORMAL, JGRAPHICS_FONT_WEIGHT_NORMAL, 10.5);
    t_jtextlayout *t = jtextlayout_create();
    // The layout is 4 units in from each side, so an 80 wide box gives a text width of 72. The
    // test reads back that width, the text, the font family and the justification 9, so changing
    // them here changes the expected values there.
    jtextlayout_set(t, "X: 1.0000", f, 4, 2, r.width - 8, r.height - 4,
                    (t_jgraphics_text_justification)9, (t_jgraphics_textlayout_flags)0);
    jtextlayout_settextcolor(t, &black);
    jtextlayout_draw(t, g);
    // The layout and the font made above are both released here, after the drawing that uses them.
    // A repaint makes new ones, so leaving either out would leak one for each paint.
    jtextlayout_destroy(t);
    jfont_destroy(f);
}
// Adds " g" when the view has a drawing context at the time of the click. The mouse test expects
// "down 12 34 2" without it, so it also checks that no context is left in place outside painting.
void ptest_mousedown(t_ptest *, t_object *view, t_pt pt, long modifiers) {
    g_log.push_back("down " + std::to_string((int)pt.x) + " " + std::to_string((int)pt.y) + " " +
                    std::to_string(modifiers) + (patcherview_get_jgraphics(view) ? " g" : ""));
}
// Adds a key that is no attribute to what is saved for the box. With count 7 the file gets ["l",
// 7, 0.5], one symbol, one integer and one float, so the round trip covers the three atom kinds
// that ptest_new then logs.
void ptest_jsave(t_ptest *x, t_dictionary *d) {
    t_atom a[3];
    atom_setsym(&a[0], gensym("l"));
    atom_setlong(&a[1], x->count);
    atom_setfloat(&a[2], 0.5);
    dictionary_appendatoms(d, gensym("extra"), 3, a);
}
// Works only while something is bound to the "_preset" symbol, which runtime::preset_store does
// for the time of the storing. Sent as an ordinary message, it finds nothing bound and reports an
// error without writing.
void ptest_preset(t_ptest *x) {
    t_object *buffer = gensym("_preset")->s_thing;
    if (!buffer) {
        error("preset: error!");
        return;
    }
    t_atom a[4];
    // Each stored message is the object, its class name, then the selector and its arguments. The
    // first one holds "count" with the present value, so a recall sends that message to this same
    // box.
    atom_setobj(&a[0], x);
    atom_setsym(&a[1], gensym("ptest"));
    atom_setsym(&a[2], gensym("count"));
    atom_setlong(&a[3], x->count);
    binbuf_insert(buffer, gensym(""), 4, a);
    // Reuses the first two atoms and replaces the selector; the length of 3 leaves the old count
    // value in the last atom out. The "bang" gives the recall something to log, since setting
    // count through its default setter logs nothing.
    atom_setsym(&a[2], gensym("bang"));
    binbuf_insert(buffer, gensym(""), 3, a);
}
// Logs that it was called before it looks at the atoms. With no atoms the field keeps its value,
// and the call still counts as a success.
t_max_err ptest_set_first(t_ptest *x, t_object *, long argc, t_atom *argv) {
    g_log.push_back("set first");
    if (argc) x->first = (int32_t)atom_getlong(argv);
    return 0;
}
// Logs the value of `first` as it stands at this moment. Because `first` is declared earlier,
// construction with "@second 2 @first 1" must log "first is 1"; applied in the order typed, it
// would show the old value.
t_max_err ptest_set_second(t_ptest *x, t_object *, long argc, t_atom *argv) {
    g_log.push_back("set second, first is " + std::to_string(x->first));
    if (argc) x->second = (int32_t)atom_getlong(argv);
    return 0;
}
// Has the argument list that defer calls a body with, including a short for the count. The
// selector in the log is the name a test gave to this particular call, such as "early" or "late".
void ptest_defer_body(t_ptest *, t_symbol *s, short argc, t_atom *argv) {
    g_log.push_back(std::string("body ") + s->s_name + atoms_text(argc, argv));
}

// Says which thread it runs on: the host's main thread, a scheduler thread or another.
void ptest_where_body(t_ptest *, t_symbol *s, short argc, t_atom *argv) {
    const char *where = systhread_ismainthread() ? "main" : isr() ? "scheduler" : "other";
    g_log.push_back(std::string(s->s_name) + atoms_text(argc, argv) + " " + where);
}

// Registers the class; SetUp hands this function to runtime::init. The order of the calls is part
// of the tests: methods and attributes are listed in the order they are added, attributes are
// applied to a new box in that order, and class_register comes after the last of them.
void ptest_main(void *) {
    t_class *c = class_new("ptest", QURVEL_METHOD(ptest_new), QURVEL_METHOD(ptest_free), sizeof(t_ptest), nullptr,
                           A_GIMME, 0);
    // This flag makes the host call the constructor with a dictionary, which ptest_new fetches
    // with object_dictionaryarg. Without a dictionary ptest_new returns null.
    c->c_flags |= CLASS_FLAG_NEWDICTIONARY;
    jbox_initclass(c, 0);
    // IntrospectionShowsWhatTheClassRegistered looks methods up by position: "int" at index 0 and
    // "fix" at index 4. A method added before those would shift the positions it checks.
    class_addmethod(c, QURVEL_METHOD(ptest_int), "int", A_LONG, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_float), "float", A_FLOAT, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_list), "list", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_list), "gimme", A_GIMME, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_fix), "fix", A_LONG, A_LONG, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_sym), "sym", A_SYM, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_dsym), "dsym", A_DEFSYM, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_bang), "bang", 0);
    class_addmethod(c, QURVEL_METHOD(ptest_mix), "mix", A_FLOAT, A_SYM, A_DEFLONG, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_emit), "emit", 0);
    class_addmethod(c, QURVEL_METHOD(ptest_poke), "poke", 0);
    class_addmethod(c, QURVEL_METHOD(ptest_say), "say", 0);
    // A_CANT keeps the next three methods for calls from the host, which pass native pointers and
    // numbers instead of atoms. A "paint" message typed by a user is answered with a remark and
    // calls nothing.
    class_addmethod(c, QURVEL_METHOD(ptest_paint), "paint", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_mousedown), "mousedown", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_jsave), "jsave", A_CANT, 0);
    class_addmethod(c, QURVEL_METHOD(ptest_preset), "preset", 0);
    // The attribute comes from jbox_initclass, so it exists before the class adds its own, and
    // this only replaces its default. The format yields a place of 0, 0 and a size of 60 x 40, the
    // rectangle of a box made without @patching_rect.
    class_attr_addattr_format(c, "patching_rect", "default", gensym("float64"), 0, "0. 0. %f %f",
                              60., 40.);

    // While the category is sticky, each attribute added gets it: name, pair and count. It is
    // cleared before "locked" is added, and the introspection test checks that "locked" has no
    // category.
    class_sticky(c, gensym("category"), gensym("Things"), nullptr);
    class_addattr(c, attr_offset_new("name", gensym("symbol"), 0, nullptr, nullptr,
                                     offsetof(t_ptest, name)));
    class_addattr(c, attr_offset_array_new("pair", gensym("float64"), 2, 0, nullptr, nullptr, 0,
                                           offsetof(t_ptest, pair)));
    class_addattr(c, attr_offset_new("count", gensym("long"), 0, nullptr, nullptr,
                                     offsetof(t_ptest, count)));
    class_sticky_clear(c, gensym("category"), gensym("Things"));
    class_addattr(c, attr_offset_new("locked", gensym("long"), 0, nullptr, nullptr,
                                     offsetof(t_ptest, locked)));
    // Blocks setting by message while still allowing it at creation: "locked 5" sent to a box
    // leaves 0 and brings a remark, while "@locked 5" gives 5. The flag is read back through
    // "getflags" in the introspection test.
    object_method(class_attr_get(c, gensym("locked")), gensym("setflags"),
                  (long)ATTR_SET_OPAQUE_USER);
    // Has to be added before "second". The setter of "second" logs the value of `first`, and the
    // construction test relies on this order of declaration.
    class_addattr(c, attr_offset_new("first", gensym("int32"), 0, nullptr,
                                     QURVEL_METHOD(ptest_set_first), offsetof(t_ptest, first)));
    class_addattr(c, attr_offset_new("second", gensym("int32"), 0, nullptr,
                                     QURVEL_METHOD(ptest_set_second), offsetof(t_ptest, second)));
    class_addattr(c, attr_offset_new("lo", gensym("int32"), 0, nullptr, nullptr,
                                     offsetof(t_ptest, lo)));
    class_addattr(c, attr_offset_new("hi", gensym("int32"), 0, nullptr, nullptr,
                                     offsetof(t_ptest, hi)));
    class_addattr(c, attr_offset_new("big", gensym("long"), 0, nullptr, nullptr,
                                     offsetof(t_ptest, big)));
    class_addattr(c, attr_offset_new("ratio", gensym("float32"), 0, nullptr, nullptr,
                                     offsetof(t_ptest, ratio)));
    class_addattr(c, attr_offset_new("flag", gensym("char"), 0, nullptr, nullptr,
                                     offsetof(t_ptest, flag)));
    // The colour is four doubles in a row, so it is declared as an array over the t_jrgba field.
    // It has the library's setter for colours in place of the default one, and a message gives
    // red, green, blue and alpha.
    class_addattr(c, attr_offset_array_new("color", gensym("float64"), 4, 0, nullptr,
                                           QURVEL_METHOD(jgraphics_attr_setrgba), 0,
                                           offsetof(t_ptest, color)));
    // The inner quotes belong to the text being parsed. They keep "Name of it" together as one
    // symbol; without them the blanks would split it into three atoms.
    class_attr_addattr_parse(c, "name", "label", gensym("symbol"), 0, "\"Name of it\"");
    class_attr_addattr_parse(c, "name", "default", gensym("symbol"), 0, "\"\"");
    class_attr_addattr_parse(c, "pair", "default", gensym("float64"), 0, "0. 1000.");
    // Given again, an attribute-attribute keeps its place; a text that cannot be read leaves
    // what it had; a long one is kept whole.
    class_attr_addattr_parse(c, "pair", "label", gensym("symbol"), 0, "\"A pair\"");
    class_attr_addattr_parse(c, "pair", "enumvals", gensym("atom"), 0, "a b c d e f g h i j k l");
    // Replaces the label given two lines above. The test expects "label" to keep its place between
    // "default" and "enumvals" and to hold this second text, so giving a key again must not move
    // it to the end.
    class_attr_addattr_parse(c, "pair", "label", gensym("symbol"), 0, "\"Pair of them\"");
    // The quote is never closed, so the text cannot be read. The result is kept for the
    // introspection test, which expects MAX_ERR_GENERIC and a label that still says "Pair of
    // them".
    g_ptest_unreadable = class_attr_addattr_parse(c, "pair", "label", gensym("symbol"), 0, "\"cut");
    class_attr_addattr_parse(c, "count", "default", gensym("long"), 0, "4");
    // With the maximum on the next line this makes the default setter clip: 20 becomes 10 and -5
    // becomes 0. The bounds hold at creation too, so "@count 99" gives 10.
    class_attr_addattr_parse(c, "count", "min", gensym("long"), 0, "0");
    class_attr_addattr_parse(c, "count", "max", gensym("long"), 0, "10");
    class_attr_addattr_parse(c, "count", "enumvals", gensym("atom"), 0,
                             "Normal \"Vertical Symmetry\" \"Diagonal Symmetry\"");
    class_attr_addattr_parse(c, "color", "default", gensym("float64"), 0, ".5 .5 .5 1.");
    class_attr_addattr_parse(c, "color", "paint", gensym("long"), 0, "1");
    // Only these attributes of the class are marked to be saved with a patcher. The file test
    // relies on "first" being absent here when it checks that the saved box has no such key.
    const char *saved[] = {"name", "pair", "count", "locked", "color", "flag"};
    for (const char *s : saved) class_attr_addattr_parse(c, s, "save", gensym("long"), 0, "1");
    class_register(gensym("box"), c);
    g_ptest_class = c;
}

// ---------------------------------------------------------------------------------------------
// The watcher and the fixture
// ---------------------------------------------------------------------------------------------

struct Recorder : runtime::Watcher {
    std::vector<std::string> lines;
    // Gives "?" for a box whose id is empty, so that a line from such a box still shows that there
    // was one.
    std::string id(t_object *box) {
        const std::string &s = runtime::box_id(box);
        return s.empty() ? "?" : s;
    }
    void outlet(t_object *box, int index, t_symbol *sel, long argc, const t_atom *argv) override {
        lines.push_back(id(box) + " out" + std::to_string(index) + ": " + sel->s_name +
                        atoms_text(argc, argv));
    }
    // Puts the id in front only when the message came with a box: "A post: said 3 words" from
    // object_post, but "post: plain post" from post.
    void console(t_object *box, runtime::Console kind, const std::string &text) override {
        const char *k = kind == runtime::Console::post ? "post" :
                        kind == runtime::Console::warn ? "warn" : "error";
        lines.push_back((box ? id(box) + " " : std::string()) + k + ": " + text);
    }
    void notify(t_object *box, t_symbol *message) override {
        lines.push_back(id(box) + " notify: " + message->s_name);
    }
    void received(const std::string &name, t_symbol *selector, long argc,
                  const t_atom *argv) override {
        lines.push_back(name + " recv: " + selector->s_name + atoms_text(argc, argv));
    }
    // The prefix "host: " separates the host's own remarks from lines caused by boxes. The tests
    // count lines with this prefix to check that a message was taken without complaint.
    void remark(const std::string &text) override { lines.push_back("host: " + text); }
    void painted(t_object *box) override { lines.push_back(id(box) + " painted"); }
    // Counts the lines that start with the prefix. A line shorter than the prefix does not match,
    // and the comparison adds 1 or 0 for each line.
    size_t count_prefix(const std::string &p) const {
        size_t n = 0;
        for (auto &l : lines) n += l.compare(0, p.size(), p) == 0;
        return n;
    }
};

class Platform : public ::testing::Test {
protected:
    Recorder watch;
    // The reset comes before the watcher is set and the log is cleared, because freeing boxes left
    // from before logs "freed" through ptest_free. A test thus starts with no boxes, no watcher
    // lines and an empty log.
    void SetUp() override {
        runtime::init(ptest_main);
        runtime::reset();
        runtime::set_watcher(&watch);
        g_log.clear();
    }
    // The watcher is a member of the fixture and dies with it, so its pointer has to be taken back
    // here. The boxes go first, while the watcher is still there to receive what their freeing may
    // report.
    void TearDown() override {
        runtime::reset();
        runtime::set_watcher(nullptr);
    }
    // Returns the first message of the text, so arguments containing a comma would lose what
    // follows it. A blank text holds no message and gives an empty list. It uses EXPECT because
    // ASSERT cannot be used in a function that returns a value.
    static std::vector<t_atom> atoms(const std::string &text) {
        std::vector<std::vector<t_atom>> m;
        std::string why;
        EXPECT_TRUE(runtime::parse_messages(text, m, why)) << text;
        return m.empty() ? std::vector<t_atom>() : m[0];
    }
    // Makes a ptest box from arguments written as in an object box: plain ones first, then "@name
    // value" pairs. It passes on the null that box_new returns for an id already taken or a
    // constructor that refused, so tests can check for it.
    static t_object *make(const std::string &id, const std::string &args = "") {
        std::vector<t_atom> a = atoms(args);
        return runtime::box_new(id, "ptest", (long)a.size(), a.data());
    }
    // Sends each message of the text as the script player does.
    static void say(t_object *box, const std::string &text) {
        // A text with commas holds several messages, which are sent one after the other. Empty
        // messages, as between two commas, are skipped because there is no selector to send.
        std::vector<std::vector<t_atom>> m;
        std::string why;
        ASSERT_TRUE(runtime::parse_messages(text, m, why)) << text;
        for (auto &msg : m)
            if (!msg.empty()) runtime::send(box, nullptr, (long)msg.size(), msg.data());
    }
    static std::string get(t_object *box, const char *name) {
        std::vector<t_atom> v;
        if (!runtime::attr_get(box, name, v)) return "<none>";
        return atoms_text((long)v.size(), v.data());
    }
    static std::string temp_path(const std::string &name) {
        return ::testing::TempDir() + "qurvel_platform_" + name;
    }
};

// ---------------------------------------------------------------------------------------------
// Dispatch
// ---------------------------------------------------------------------------------------------

struct DispatchRow {
    const char *name;
    const char *message;
    const char *called;         // the handler's log line, "" for no call
    const char *remark;         // a part of the host's remark, "" for none
};

// Sends each row's message to one and the same box and compares two things: the handler's log line
// and the host's remark. A row may have both, as "fix 1 2 3", which calls the handler with 1 and 2
// and remarks on the third atom.
TEST_F(Platform, DispatchFollowsTheRegisteredKinds) {
    const DispatchRow rows[] = {
        {"one long is int", "5", "int 5", ""},
        {"one float is float", "2.5", "float 2.5", ""},
        {"several numbers are a list", "1 2.5 x", "list 3: 1 2.5 x", ""},
        {"int converts a float toward zero", "int -3.9", "int -3", ""},
        {"float takes a long", "float 4", "float 4.0", ""},
        {"empty list has no atoms", "list", "list 0:", ""},
        {"gimme gets its selector", "gimme a 1", "gimme 2: a 1", ""},
        {"two longs", "fix 1 2", "fix 1 2", ""},
        {"floats for longs truncate", "fix 1.7 -2.2", "fix 1 -2", ""},
        {"a missing long", "fix 1", "", "bad arguments for message 'fix' (fix int int)"},
        {"a symbol for a long", "fix a 2", "", "bad arguments for message 'fix' (fix int int)"},
        {"extra atoms are dropped", "fix 1 2 3", "fix 1 2", "extra arguments for message 'fix'"},
        {"a symbol", "sym foo", "sym \"foo\"", ""},
        {"a missing symbol", "sym", "", "bad arguments for message 'sym' (sym symbol)"},
        {"a number for a symbol", "sym 3", "", "bad arguments for message 'sym' (sym symbol)"},
        {"a symbol for a float", "mix s s", "", "bad arguments for message 'mix' (mix float symbol [int])"},
        {"a missing default symbol is empty", "dsym", "dsym \"\"", ""},
        {"a given default symbol", "dsym x", "dsym \"x\"", ""},
        {"no arguments", "bang", "bang", ""},
        {"mixed kinds", "mix 3 s", "mix 3.0 s 0", ""},
        {"mixed kinds, all given", "mix 0.5 s 7", "mix 0.5 s 7", ""},
        {"unknown selector", "nosuch 1", "", "doesn't understand \"nosuch\""},
        {"A_CANT is not a message", "paint", "", "can't be called by a message"},
    };
    t_object *box = make("A");
    ASSERT_NE(box, nullptr);
    for (const DispatchRow &row : rows) {
        g_log.clear();
        watch.lines.clear();
        say(box, row.message);
        std::string called = g_log.empty() ? "" : g_log.back();
        EXPECT_EQ(called, row.called) << row.name;
        EXPECT_LE(g_log.size(), 1u) << row.name;
        // An empty expected remark is found in any text, so for such a row one "host: ptest: "
        // line already sets this to true and fails the comparison below. The count after it covers
        // host lines about anything else as well.
        bool remarked = false;
        for (auto &l : watch.lines)
            if (l.rfind("host: ptest: ", 0) == 0 && l.find(row.remark) != std::string::npos)
                remarked = true;
        EXPECT_EQ(remarked, *row.remark != 0) << row.name;
        if (!*row.remark) {
            EXPECT_EQ(watch.count_prefix("host:"), 0u) << row.name;
        }
    }
}

// The rows share one box and build on each other: "pair 5" expects the 2 left by "pair 1 2" in the
// row before it. Keep those two together and in this order.
TEST_F(Platform, AttributesByMessageClipAndRespectOpaqueFlags) {
    struct Row {
        const char *name;
        const char *message;
        const char *attr;
        const char *value;
        bool remark;
    } rows[] = {
        {"long within bounds", "count 7", "count", " 7", false},
        {"long above max", "count 20", "count", " 10", false},
        {"long below min", "count -5", "count", " 0", false},
        {"float into a long", "count 3.7", "count", " 3", false},
        {"array of doubles", "pair 1 2", "pair", " 1.0 2.0", false},
        {"array partly given", "pair 5", "pair", " 5.0 2.0", false},
        {"symbol", "name foo", "name", " foo", false},
        {"char", "flag 1", "flag", " 1", false},
        {"opaque to the user", "locked 5", "locked", " 0", true},
        {"colour setter", "color 1 0 0 1", "color", " 1.0 0.0 0.0 1.0", false},
    };
    t_object *box = make("A");
    ASSERT_NE(box, nullptr);
    for (auto &row : rows) {
        watch.lines.clear();
        say(box, row.message);
        EXPECT_EQ(get(box, row.attr), row.value) << row.name;
        EXPECT_EQ(watch.count_prefix("host:") > 0, row.remark) << row.name;
    }
    // Creation may set what messages may not.
    t_object *b = make("B", "@locked 5 @count 99");
    EXPECT_EQ(get(b, "locked"), " 5");
    EXPECT_EQ(get(b, "count"), " 10");
}

// Each type symbol is read and written at its own width: neighbours stay as they were.
TEST_F(Platform, DefaultAccessorsKeepToTheWidthOfTheirType) {
    t_object *box = make("A");
    ASSERT_NE(box, nullptr);
    t_ptest *x = (t_ptest *)box;
    // Two different values side by side show a write that is too wide. Setting lo to -1 with an
    // 8-byte store would fill the four bytes of hi with ones as well, so hi must still be 22
    // afterwards.
    x->lo = 11;
    x->hi = 22;
    say(box, "lo -1");
    EXPECT_EQ(x->lo, -1);
    EXPECT_EQ(x->hi, 22);
    EXPECT_EQ(get(box, "lo"), " -1");
    say(box, "hi 3000000000");   // clipped into 32 bits, not spilled into the next field
    EXPECT_EQ(x->hi, INT32_MAX);
    EXPECT_EQ(x->lo, -1);
    // 5000000000 needs 33 bits, so the check runs only where a C long has 8 bytes. Where it has 4,
    // the value could not be held in the field at all.
    if (sizeof(long) == 8) {
        say(box, "big 5000000000");
        EXPECT_EQ(x->big, 5000000000L);
        EXPECT_EQ(get(box, "big"), " 5000000000");
    }
    say(box, "ratio 0.25");
    EXPECT_EQ(x->ratio, 0.25f);
    EXPECT_EQ(get(box, "ratio"), " 0.25");
}

// Gives the attributes in the opposite order to their declaration, with a plain argument in front
// that stands for no attribute. The log must show "first" set before "second", and the attributes
// that were not given must hold the class defaults.
TEST_F(Platform, ConstructionAppliesDefaultsThenTypedValuesInDeclarationOrder) {
    t_object *box = make("A", "ignored @second 2 @first 1 @patching_rect 5 6 70 80");
    ASSERT_NE(box, nullptr);
    std::vector<std::string> expect = {"set first", "set second, first is 1"};
    EXPECT_EQ(g_log, expect);
    EXPECT_EQ(get(box, "patching_rect"), " 5.0 6.0 70.0 80.0");
    EXPECT_EQ(get(box, "pair"), " 0.0 1000.0");   // class default
    EXPECT_EQ(get(box, "count"), " 4");
    EXPECT_EQ(get(box, "name"), " \"\"");
    t_object *b = make("B");
    EXPECT_EQ(get(b, "patching_rect"), " 0.0 0.0 60.0 40.0");
    EXPECT_EQ(make("B"), nullptr) << "an id is taken";
    EXPECT_EQ(runtime::box_new("C", "nosuchclass", 0, nullptr), nullptr);
    EXPECT_EQ(make("D", "@refuse 1"), nullptr) << "the constructor made no box";
    // Of the five attempts only A and B count. The taken id, the unknown class and the refusing
    // constructor must each leave the list of boxes unchanged.
    EXPECT_EQ(runtime::boxes().size(), 2u);
    EXPECT_EQ(runtime::box_find("B"), b);
    EXPECT_EQ(runtime::box_id(box), "A");
    runtime::box_free(box);
    EXPECT_EQ(runtime::box_find("A"), nullptr);
    EXPECT_EQ(g_log.back(), "freed");
}

TEST_F(Platform, OutletsNumberFromTheLastMade) {
    t_object *box = make("A");
    say(box, "emit");
    std::vector<std::string> expect = {"A out2: bang", "A out1: list 1 b", "A out0: clear",
                                       "A out0: float 0.25"};
    EXPECT_EQ(watch.lines, expect);
}

TEST_F(Platform, ConsoleAndNotifyReachTheWatcher) {
    t_object *box = make("A");
    say(box, "say");
    ASSERT_EQ(watch.lines.size(), 6u);
    EXPECT_EQ(watch.lines[0], "A post: said 3 words");
    EXPECT_EQ(watch.lines[1], "A warn: " + std::string(600, 'w'));
    EXPECT_EQ(watch.lines[2], "A error: bad 0.50");
    EXPECT_EQ(watch.lines[3], "post: plain post");
    EXPECT_EQ(watch.lines[4], "error: plain error");
    EXPECT_EQ(watch.lines[5], "A notify: modified");
}

TEST_F(Platform, ReceiversReportAndBoundBoxesTakeMessages) {
    t_object *box = make("A");
    t_object *r = runtime::receiver_new("out");
    EXPECT_EQ(gensym("out")->s_thing, r);
    t_atom a[2];
    atom_setfloat(&a[0], 1.5);
    atom_setsym(&a[1], gensym("x y"));
    EXPECT_EQ(object_method_typed(r, gensym("list"), 2, a, nullptr), MAX_ERR_NONE);
    runtime::bind(gensym("tobox"), box);
    // The first atom still holds 1.5 from the list above. The typed call converts it for the
    // integer argument, so the handler logs 1 and 0.
    atom_setlong(&a[1], 0);
    object_method_typed(gensym("tobox")->s_thing, gensym("fix"), 2, a, nullptr);
    ASSERT_EQ(watch.lines.size(), 1u);
    EXPECT_EQ(watch.lines[0], "out recv: list 1.5 \"x y\"");
    EXPECT_EQ(g_log, (std::vector<std::string>{"fix 1 0"}));
    runtime::box_free(box);
    EXPECT_EQ(gensym("tobox")->s_thing, nullptr) << "a freed box is unbound";
}

// ---------------------------------------------------------------------------------------------
// Queue elements, defer, redraws
// ---------------------------------------------------------------------------------------------

// The hold meter keeps the longest outermost hold of the calling thread: a nested entry
// is part of the hold around it, a hold of another thread is not the caller's, and taking
// the figure starts again.
TEST_F(Platform, HoldMeterKeepsTheLongestOutermostHold) {
    using namespace std::chrono;
    // Times are in nanoseconds: the 20 ms hold must give at least 20000000. The other thread holds
    // the region for at least 300 ms, so a figure below 300000000 shows that its hold was not
    // counted here. The second take gives 0 because the first one cleared the figure.
    runtime::hold_meter_start();
    critical_enter(0);
    critical_enter(0);
    critical_exit(0);          // the inner exit ends no hold
    std::this_thread::sleep_for(milliseconds(20));
    critical_exit(0);
    critical_enter(0);         // a short hold after it keeps the longest
    critical_exit(0);
    std::thread other([] {
        critical_enter(0);
        std::this_thread::sleep_for(milliseconds(300));
        critical_exit(0);
    });
    other.join();
    long long longest = runtime::hold_meter_take();
    EXPECT_GE(longest, 20000000LL);
    EXPECT_LT(longest, 300000000LL);
    EXPECT_EQ(runtime::hold_meter_take(), 0);
}

TEST_F(Platform, StepRunsQueuedWorkOnceInOrderThenPaints) {
    t_object *a = make("A");
    t_object *b = make("B");
    runtime::after_step();   // the boxes made are painted
    EXPECT_EQ(watch.lines, (std::vector<std::string>{"A painted", "B painted"}));
    watch.lines.clear();
    g_log.clear();

    // From the scheduler defer queues at the front, so the later body runs first; the queue
    // element set twice runs once, where its first set put it.
    t_atom one;
    atom_setlong(&one, 1);
    // A new thread marks itself as a scheduler thread and is joined at once, so the order of the
    // calls is fixed although they come from several threads. The queue goes from early, to early
    // and task, to late, early and task.
    std::thread([&] {
        runtime::set_scheduler_thread();
        defer(a, QURVEL_METHOD(ptest_defer_body), gensym("early"), 1, &one);
    }).join();
    say(a, "poke");
    std::thread([&] {
        runtime::set_scheduler_thread();
        defer(b, QURVEL_METHOD(ptest_defer_body), gensym("late"), 0, nullptr);
    }).join();
    // B asks for its redraw before A, and the step must paint them in that order, although A was
    // made first. Nothing may run or be painted until after_step is called.
    say(b, "color 1 0 0 1");   // paint 1: asks for a redraw
    say(a, "color 0 1 0 1");
    EXPECT_TRUE(g_log.empty());
    defer(a, QURVEL_METHOD(ptest_defer_body), gensym("now"), 1, &one);   // on main: at once
    EXPECT_EQ(g_log, (std::vector<std::string>{"body now 1"}));
    g_log.clear();
    runtime::after_step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"body late", "body early 1", "task 4"}));
    EXPECT_EQ(watch.lines, (std::vector<std::string>{"B painted", "A painted"}));
    g_log.clear();
    watch.lines.clear();
    runtime::after_step();
    EXPECT_TRUE(g_log.empty());
    EXPECT_TRUE(watch.lines.empty());

    // A queue element freed while set never runs: freeing the box frees it.
    say(a, "poke");
    runtime::box_free(a);
    // Drops the "freed" line that box_free has just caused, so the log shows only what the step
    // itself runs, which must be nothing.
    g_log.clear();
    runtime::after_step();
    EXPECT_TRUE(g_log.empty());
}

// Where each way of handing work to the main thread puts it, called on each kind of thread:
// defer runs at once off the scheduler (on the calling thread) and goes to the front from it;
// defer_low and qelem_set go to the back and qelem_front to the front from any thread. Each
// body says the thread it ran on; one step then runs the queue from the front.
TEST_F(Platform, DeferFollowsTheThreadItIsCalledOn) {
    enum Call { DEFER, DEFER_LOW, QELEM_SET, QELEM_FRONT };
    enum Where { MAIN, SCHEDULER, OTHER };
    struct Case {
        Where where;
        std::vector<Call> calls;
        std::vector<std::string> at_once;   // bodies run before the step, in order
        std::vector<std::string> step;      // what the step runs, in order
    };
    // Traced for the fourth case: qelem_set puts A's task at the back, defer puts body 1 before
    // it, qelem_front puts B's task before both, and defer_low adds body 3 at the end. The step
    // then runs task 1, where 1, task 4, where 3.
    const Case cases[] = {
        {MAIN, {DEFER, DEFER_LOW, DEFER}, {"where 0 main", "where 2 main"}, {"where 1 main"}},
        {OTHER, {DEFER, DEFER_LOW}, {"where 0 other"}, {"where 1 main"}},
        {SCHEDULER, {DEFER, DEFER, DEFER_LOW},
         {},
         {"where 1 main", "where 0 main", "where 2 main"}},
        {SCHEDULER, {QELEM_SET, DEFER, QELEM_FRONT, DEFER_LOW},
         {},
         {"task 1", "where 1 main", "task 4", "where 3 main"}},
        {MAIN, {DEFER_LOW, QELEM_FRONT, QELEM_SET}, {}, {"task 4", "where 0 main", "task 1"}},
    };
    t_object *a = make("A");
    t_object *b = make("B");
    void *qa = ((t_ptest *)a)->qelem;
    void *qb = ((t_ptest *)b)->qelem;
    say(b, "count 1");   // its task says "task 1", A's "task 4"
    runtime::after_step();
    for (const Case &c : cases) {
        g_log.clear();
        // The comparison with the bodies that ran at once is made inside the lambda, before any
        // step. Its result is kept here so that the EXPECT runs on the test's own thread after the
        // join.
        bool at_once_ok = true;
        auto calls = [&] {
            // The mark applies to the thread that sets it, so it is set on the new thread and not
            // on the test's. The main cases run the lambda directly, without a thread.
            if (c.where == SCHEDULER) runtime::set_scheduler_thread();
            for (size_t i = 0; i < c.calls.size(); i++) {
                t_atom n;
                // The body gets the position of its call within the case as its atom. That number
                // is what the expected lines show: "where 2 main" is the body handed over by the
                // third call.
                atom_setlong(&n, (t_atom_long)i);
                switch (c.calls[i]) {
                case DEFER: defer(a, QURVEL_METHOD(ptest_where_body), gensym("where"), 1, &n); break;
                case DEFER_LOW:
                    defer_low(a, QURVEL_METHOD(ptest_where_body), gensym("where"), 1, &n);
                    break;
                // Two queue elements, so that the front and the back one are both seen.
                case QELEM_SET: qelem_set(i < 2 ? qa : qb); break;
                case QELEM_FRONT: qelem_front(i < 2 ? qa : qb); break;
                }
            }
            at_once_ok = g_log == c.at_once;
        };
        if (c.where == MAIN)
            calls();
        else
            std::thread(calls).join();
        EXPECT_TRUE(at_once_ok) << "case " << (&c - cases);
        g_log.clear();
        runtime::after_step();
        EXPECT_EQ(g_log, c.step) << "case " << (&c - cases);
    }
}

// The host's scheduler thread: a job runs there, is a scheduler thread's, and has returned
// when the call returns; the caller stays the main thread. A deferred body it hands over runs
// at the next step.
TEST_F(Platform, SchedulerCallRunsTheJobOnTheSchedulerAndWaits) {
    t_object *a = make("A");
    runtime::after_step();
    g_log.clear();
    std::thread::id ran_on;
    bool scheduler = false, main = true;
    // The job captures the locals by reference, which works because scheduler_call returns only
    // after the job has returned. The deferred body is still waiting then, so the log holds just
    // the "nested" line.
    runtime::scheduler_call([&] {
        ran_on = std::this_thread::get_id();
        scheduler = isr() && systhread_istimerthread() && runtime::on_scheduler_thread();
        main = systhread_ismainthread();
        t_atom n;
        atom_setlong(&n, 7);
        defer(a, QURVEL_METHOD(ptest_where_body), gensym("where"), 1, &n);
        // A call made from the scheduler thread itself has to run the job directly. Handing it
        // over and waiting would make the thread wait for itself.
        runtime::scheduler_call([&] { g_log.push_back("nested"); });   // runs at once
    });
    EXPECT_NE(ran_on, std::this_thread::get_id());
    EXPECT_TRUE(scheduler);
    EXPECT_FALSE(main);
    EXPECT_FALSE(isr() || runtime::on_scheduler_thread()) << "the caller is not marked";
    EXPECT_EQ(g_log, (std::vector<std::string>{"nested"}));
    g_log.clear();
    std::thread::id again;
    runtime::scheduler_call([&] { again = std::this_thread::get_id(); });
    EXPECT_EQ(again, ran_on) << "one scheduler thread";
    runtime::after_step();
    EXPECT_EQ(g_log, (std::vector<std::string>{"where 7 main"}));
}

// A redraw asked for on another thread (a number moving the read line on the scheduler) takes
// no lock of the main thread's: the main thread lists the box when it next looks, and paints it
// once.
TEST_F(Platform, RedrawsAskedOnAnotherThreadJoinTheMainThreadsList) {
    make("A");
    t_object *b = make("B");
    runtime::after_step();
    watch.lines.clear();
    // Five colour messages ask for five redraws, yet B may appear just once in the pending list.
    // The join comes before the checks, so the requests are complete when the main thread looks.
    std::thread other([&] {
        for (int i = 0; i < 5; i++)
            say(b, "color 0 1 0 1");
    });
    other.join();
    EXPECT_TRUE(watch.lines.empty()) << "no paint before the main thread looks";
    EXPECT_EQ(runtime::redraws_pending(), (std::vector<t_object *>{b}));
    EXPECT_EQ(runtime::paint_requested(), (std::vector<t_object *>{b}));
    EXPECT_EQ(watch.lines, (std::vector<std::string>{"B painted"}));
    EXPECT_TRUE(runtime::paint_requested().empty());
}

// A window's frames: events run their tasks with run_tasks and leave the redraws waiting; one
// paint_requested per frame paints each box that asked, once however often it asked, and no
// other box; the picture shown is that paint's.
TEST_F(Platform, RedrawsWaitForTheFrameAndPaintEachBoxOnce) {
    t_object *a = make("A");
    t_object *b = make("B");
    runtime::after_step();
    watch.lines.clear();
    EXPECT_TRUE(runtime::redraws_pending().empty());

    // run_tasks handles queued work and must not paint: after five rounds there is still no
    // painted line, and B waits in the list once.
    for (int i = 0; i < 5; i++) {
        say(b, "color 1 0 0 1");   // paint 1: asks for a redraw
        runtime::run_tasks();
    }
    EXPECT_TRUE(watch.lines.empty()) << "no paint before the frame";
    EXPECT_EQ(runtime::redraws_pending(), (std::vector<t_object *>{b}));
    EXPECT_EQ(runtime::paint_requested(), (std::vector<t_object *>{b}));
    EXPECT_EQ(watch.lines, (std::vector<std::string>{"B painted"}));
    EXPECT_TRUE(runtime::redraws_pending().empty());
    EXPECT_TRUE(runtime::paint_requested().empty()) << "a frame without requests paints nothing";

    // box_show_picture needs a context to draw into; a small image serves, as its content is not
    // looked at. A was painted in the first step and has had no redraw since, so its picture
    // exists and showing it must add no painted line.
    cairo_surface_t *s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t *cr = cairo_create(s);
    EXPECT_TRUE(runtime::box_show_picture(a, cr));
    cairo_destroy(cr);
    cairo_surface_destroy(s);
    EXPECT_EQ(watch.lines, (std::vector<std::string>{"B painted"})) << "showing is no paint";
}

// ---------------------------------------------------------------------------------------------
// Memory
// ---------------------------------------------------------------------------------------------

TEST_F(Platform, FailureInjectionCountsFromTheNextAllocation) {
    // The counters run on from whatever happened before, so the test notes where they stand and
    // compares differences instead of fixed values.
    long asked = runtime::allocations_asked();
    long outstanding = runtime::allocations_outstanding();
    runtime::fail_alloc(2, 3);   // the 2nd, 3rd and 4th from now fail
    void *p[6];
    p[0] = __wrap_malloc(8);
    p[1] = sysmem_newptr(8);
    p[2] = __wrap_calloc(2, 8);
    p[3] = __wrap_malloc(1);
    // The fifth request comes after the three failures and succeeds although the injection has not
    // been switched off yet. A size of 0 still gives a pointer, which counts as outstanding and
    // has to be freed.
    p[4] = sysmem_newptr(0);
    runtime::fail_off();
    p[5] = __wrap_calloc(1, 1);
    bool expect_ok[6] = {true, false, false, false, true, true};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(p[i] != nullptr, expect_ok[i]) << "allocation " << i;
    // A failed request counts as asked but not as outstanding: six requests with three failures
    // raise the counts by 6 and 3. Freeing the three pointers restores the second count, and
    // freeing null leaves it alone.
    EXPECT_EQ(runtime::allocations_asked(), asked + 6);
    EXPECT_EQ(runtime::allocations_outstanding(), outstanding + 3);
    __wrap_free(p[0]);
    sysmem_freeptr(p[4]);
    __wrap_free(p[5]);
    sysmem_freeptr(nullptr);
    __wrap_free(nullptr);
    EXPECT_EQ(runtime::allocations_outstanding(), outstanding);
    // Set to fail the very next allocation. Since reset runs in between, the malloc after it must
    // succeed.
    runtime::fail_alloc(1, 1);
    runtime::reset();   // ends the injection too
    void *q = __wrap_malloc(4);
    EXPECT_NE(q, nullptr);
    __wrap_free(q);
}

// ---------------------------------------------------------------------------------------------
// Atoms as text
// ---------------------------------------------------------------------------------------------

TEST(PlatformAtoms, AtomText) {
    struct Row {
        const char *name;
        t_atom atom;
        const char *text;
    };
    // These build one atom of each kind so that a table row fits on one line. S interns its text
    // with gensym, as atoms hold symbols and not character pointers.
    auto L = [](t_atom_long v) { t_atom a; atom_setlong(&a, v); return a; };
    auto F = [](double v) { t_atom a; atom_setfloat(&a, v); return a; };
    auto S = [](const char *v) { t_atom a; atom_setsym(&a, gensym(v)); return a; };
    const Row rows[] = {
        {"long", L(3), "3"},
        {"negative long", L(-1), "-1"},
        {"quarter", F(0.25), "0.25"},
        {"integral float", F(1000.), "1000.0"},
        {"negative half", F(-0.5), "-0.5"},
        {"small", F(1e-7), "1e-07"},
        {"large", F(1e300), "1e+300"},
        {"tenth needs 17 digits? no", F(0.1), "0.1"},
        {"sum needs 17 digits", F(0.1 + 0.2), "0.30000000000000004"},
        {"zero", F(0.), "0.0"},
        {"inf", F(std::numeric_limits<double>::infinity()), "inf"},
        {"-inf", F(-std::numeric_limits<double>::infinity()), "-inf"},
        {"nan", F(std::nan("")), "nan"},
        {"symbol", S("foo"), "foo"},
        {"empty symbol", S(""), "\"\""},
        {"blank in symbol", S("a b"), "\"a b\""},
    };
    // The default form writes as many digits as it takes to read the same double back: 0.1 stays
    // short, while 0.1 + 0.2 needs 17 digits. A float with a whole value keeps ".0", so it cannot
    // be mistaken for a long.
    for (const Row &row : rows) EXPECT_EQ(runtime::atom_text(row.atom), row.text) << row.name;

    // As a person reads them in the host's console: six decimals at most, no trailing zeros.
    const Row console[] = {
        {"long", L(-12), "-12"},
        {"sum of tenths", F(0.1 + 0.2), "0.3"},
        {"six tenths off by one bit", F(0.6000000000000001), "0.6"},
        {"third", F(1.0 / 3), "0.333333"},
        {"rounds up", F(2.0 / 3), "0.666667"},
        {"integral float", F(1000.), "1000."},
        {"zero", F(0.), "0."},
        {"negative zero", F(-0.), "0."},
        {"negative", F(-0.25), "-0.25"},
        {"smallest shown in decimals", F(0.000001), "0.000001"},
        {"too small for six decimals", F(1e-7), "1e-07"},
        {"too large", F(1e300), "1e+300"},
        {"inf", F(std::numeric_limits<double>::infinity()), "inf"},
        {"nan", F(std::nan("")), "nan"},
        {"symbol", S("a b"), "\"a b\""},
    };
    for (const Row &row : console)
        EXPECT_EQ(runtime::atom_text(row.atom, runtime::AtomForm::console), row.text) << row.name;
}

TEST(PlatformAtoms, ParseMessages) {
    struct Row {
        const char *name;
        const char *text;
        const char *atoms;      // messages joined by " | ", each atom "type:text", "-" empty
    };
    const Row rows[] = {
        {"long, float, symbol", "3 -1 +2 0.25 1. .5 -0.25 1e3 2.5E-4 x",
         "L:3 L:-1 L:2 F:0.25 F:1.0 F:0.5 F:-0.25 F:1000.0 F:0.00025 S:x"},
        {"not numbers", "1e e3 . - 1.2.3 0x10 inf", "S:1e S:e3 S:. S:- S:1.2.3 S:0x10 S:inf"},
        {"quoted", "\"a b\" \"\" c", "S:\"a b\" S:\"\" S:c"},
        {"comma ending an atom", "add 0 0 1000 1, float 500", "S:add L:0 L:0 L:1000 L:1 | S:float L:500"},
        {"comma alone", "a , b", "S:a | S:b"},
        {"empty messages between commas", ", , a,,", "- | - | S:a | -"},
        {"trailing comma", "a 1,", "S:a L:1"},
        {"long overflow saturates", "99999999999999999999 -99999999999999999999",
         "L:9223372036854775807 L:-9223372036854775808"},
        {"float overflow", "1e999", "F:inf"},
        {"blank only", "  \t ", ""},
    };
    for (const Row &row : rows) {
        std::vector<std::vector<t_atom>> m;
        std::string why;
        ASSERT_TRUE(runtime::parse_messages(row.text, m, why)) << row.name;
        // Rebuilds the result in the notation of the table. The type letter is needed because the
        // text alone is ambiguous: the symbol "inf" and the float infinity are both written inf
        // and appear as S:inf and F:inf.
        std::string got;
        for (size_t i = 0; i < m.size(); ++i) {
            if (i) got += " | ";
            if (m[i].empty()) got += "-";
            for (size_t j = 0; j < m[i].size(); ++j) {
                const t_atom &a = m[i][j];
                got += std::string(j ? " " : "") +
                       (a.a_type == A_LONG ? "L:" : a.a_type == A_FLOAT ? "F:" : "S:") +
                       runtime::atom_text(a);
            }
        }
        EXPECT_EQ(got, row.atoms) << row.name;
    }
    std::vector<std::vector<t_atom>> m;
    std::string why;
    EXPECT_FALSE(runtime::parse_messages("a \"open", m, why));
    EXPECT_FALSE(why.empty());
}

TEST(PlatformAtoms, AccessorsConvertAsTheHostDoes) {
    t_atom f, l, s;
    atom_setfloat(&f, -2.9);
    atom_setlong(&l, 7);
    atom_setsym(&s, gensym("x"));
    EXPECT_EQ(atom_getlong(&f), -2);
    EXPECT_EQ(atom_getlong(&s), 0);
    EXPECT_EQ(atom_getfloat(&l), 7.0);
    EXPECT_EQ(atom_getfloat(&s), 0.0);
    EXPECT_EQ(atom_getsym(&l), gensym(""));
    // The second name is put together at run time, so it lies at another address than the literal.
    // Equal pointers show that gensym goes by the characters, which is what lets the code compare
    // symbols with ==.
    EXPECT_EQ(gensym("abc"), gensym(std::string("ab").append("c").c_str()));
}

// ---------------------------------------------------------------------------------------------
// The global critical region
// ---------------------------------------------------------------------------------------------

TEST(PlatformThreads, GlobalRegionIsRecursiveAndExclusive) {
    long counter = 0;   // plain: only the region keeps the two threads apart
    auto work = [&counter] {
        for (int i = 0; i < 20000; ++i) {
            critical_enter(0);
            critical_enter(0);   // nested, as an outer region around a helper's own
            // Reading and writing are separate steps, so if both threads were inside at once, one
            // would overwrite the other's increment and the total would fall short of 2 x 20000.
            // The two exits below match the two enters; with one less the other thread would stay
            // locked out.
            long seen = counter;
            counter = seen + 1;
            critical_exit(0);
            critical_exit(0);
        }
    };
    std::thread other(work);
    work();
    other.join();
    EXPECT_EQ(counter, 40000);
}

// ---------------------------------------------------------------------------------------------
// Class introspection
// ---------------------------------------------------------------------------------------------

// A plug-in's _sym_* names read the host's table: each field the symbol of its name.
TEST_F(Platform, CommonSymbolsTableHoldsTheSymbolsOfItsFields) {
    t_common_symbols_table *t = common_symbols_gettable();
    ASSERT_NE(t, nullptr);
    // Asking twice must give the same table, so a caller can keep the pointer.
    EXPECT_EQ(t, common_symbols_gettable());
    EXPECT_EQ(t->version, COMMON_SYMBOLS_VERSION);
    EXPECT_EQ(t->s_list, gensym("list"));
    EXPECT_EQ(t->s__preset, gensym("_preset"));
    EXPECT_EQ(t->s_float64, gensym("float64"));
    EXPECT_EQ(t->s_int32, gensym("int32"));
    EXPECT_EQ(t->s_pound_B, gensym("#B"));
    EXPECT_EQ(t->s_Sans_Serif, gensym("Sans Serif"));
}

TEST_F(Platform, IntrospectionShowsWhatTheClassRegistered) {
    t_class *c = runtime::find_class("ptest");
    ASSERT_NE(c, nullptr);
    auto methods = runtime::class_methods(c);
    ASSERT_GE(methods.size(), 5u);
    EXPECT_EQ(methods[0].name, "int");
    EXPECT_EQ(methods[4].name, "fix");
    EXPECT_EQ(methods[4].kinds, (std::vector<long>{A_LONG, A_LONG}));
    auto attrs = runtime::class_attributes(c);
    ASSERT_GE(attrs.size(), 4u);
    // The host's own attribute comes first because jbox_initclass runs in ptest_main before the
    // class adds any. Its size counts values, not bytes: four for the rectangle.
    EXPECT_EQ(attrs[0].name, "patching_rect");
    EXPECT_TRUE(attrs[0].host_attribute);
    EXPECT_EQ(attrs[0].size, 4);
    auto find = [&](const char *name) {
        for (auto &a : attrs)
            if (a.name == name) return a;
        return runtime::AttrInfo{};
    };
    auto value = [](const runtime::AttrInfo &a, const char *key) {
        for (auto &e : a.attrs)
            if (e.first == key) return atoms_text((long)e.second.size(), e.second.data());
        return std::string("<none>");
    };
    EXPECT_EQ(value(find("name"), "category"), " Things");
    EXPECT_EQ(value(find("count"), "category"), " Things");
    EXPECT_EQ(value(find("locked"), "category"), "<none>") << "sticky cleared before it";
    EXPECT_EQ(value(find("name"), "label"), " \"Name of it\"");
    EXPECT_EQ(value(find("count"), "enumvals"), " Normal \"Vertical Symmetry\" \"Diagonal Symmetry\"");
    EXPECT_EQ(value(attrs[0], "default"), " 0.0 0.0 60.0 40.0");
    std::vector<std::string> pair_keys;
    for (auto &e : find("pair").attrs) pair_keys.push_back(e.first);
    // The keys appear in the order they were first given: the sticky category at the time the
    // attribute was added, then default, label and enumvals, and the save mark from the loop at
    // the end of ptest_main.
    EXPECT_EQ(pair_keys, (std::vector<std::string>{"category", "default", "label", "enumvals", "save"}));
    EXPECT_EQ(value(find("pair"), "label"), " \"Pair of them\"");
    EXPECT_EQ(value(find("pair"), "enumvals"), " a b c d e f g h i j k l");
    EXPECT_EQ(g_ptest_unreadable, MAX_ERR_GENERIC);
    EXPECT_EQ(find("locked").flags, (long)ATTR_SET_OPAQUE_USER);
    EXPECT_EQ((long)(intptr_t)object_method(class_attr_get(c, gensym("locked")), gensym("getflags")),
              (long)ATTR_SET_OPAQUE_USER);
    EXPECT_TRUE(find("first").custom_setter);
    EXPECT_FALSE(find("count").custom_setter);
}

// ---------------------------------------------------------------------------------------------
// Patcher files and presets
// ---------------------------------------------------------------------------------------------

TEST_F(Platform, PatcherSavedAndOpenedAgain) {
    t_object *a = make("A", "@count 7 @pair 1.5 2.5 @name \"a b\" @patching_rect 1 2 30 40");
    make("B");
    std::string path = temp_path("saved.json"), why;
    ASSERT_TRUE(runtime::patcher_save(path, why)) << why;

    std::ifstream in(path);
    // With the last argument false, text that is not JSON gives a discarded value instead of an
    // exception, and the next line turns that into a failed assertion.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    ASSERT_FALSE(j.is_discarded());
    const nlohmann::json &box = j["patcher"]["boxes"][0]["box"];
    EXPECT_EQ(box["id"], "A");
    EXPECT_EQ(box["maxclass"], "ptest");
    // The kind matters as well as the value: an integer is read back as a long and a number with a
    // fraction as a float. The pair is checked for floats for the same reason.
    EXPECT_TRUE(box["count"].is_number_integer());
    EXPECT_EQ(box["count"], 7);
    EXPECT_TRUE(box["pair"][0].is_number_float());
    EXPECT_EQ(box["name"], "a b");
    EXPECT_EQ(box["patching_rect"], nlohmann::json::parse("[1.0, 2.0, 30.0, 40.0]"));
    EXPECT_EQ(box["extra"], nlohmann::json::parse("[\"l\", 7, 0.5]"));
    EXPECT_TRUE(box.find("first") == box.end()) << "not saved";

    runtime::box_free(a);
    runtime::reset();
    // Freeing the two boxes has logged "freed". Clearing here makes the first line of the log the
    // one that A's constructor writes while the file is opened.
    g_log.clear();
    ASSERT_TRUE(runtime::patcher_load(path, why)) << why;
    ASSERT_EQ(runtime::boxes().size(), 2u);
    t_object *back = runtime::box_find("A");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(get(back, "count"), " 7");
    EXPECT_EQ(get(back, "pair"), " 1.5 2.5");
    EXPECT_EQ(get(back, "name"), " \"a b\"");
    EXPECT_EQ(get(back, "patching_rect"), " 1.0 2.0 30.0 40.0");
    EXPECT_EQ(g_log[0], "extra l 7 0.5") << "what jsave wrote reaches the constructor";
    EXPECT_EQ(runtime::boxes()[1], runtime::box_find("B"));
    std::remove(path.c_str());
}

TEST_F(Platform, PatcherValuesAreReadAsTheirJsonKinds) {
    // A JSON integer is a long, a number with a fraction or an exponent a float (even when
    // it holds a whole value), a string a symbol (even when it spells a number); one bare
    // value is one atom.
    std::string why;
    ASSERT_TRUE(runtime::patcher_load_text(
        "{\"patcher\":{\"boxes\":[{\"box\":{\"id\":\"A\",\"maxclass\":\"ptest\","
        "\"extra\":[7, 1.0, 1e3, -2.5E-1, \"7\", \"a b\", \"\"],\"count\":\"7\"}}]}}",
        why))
        << why;
    ASSERT_EQ(g_log.size(), 1u);
    // The string "7" looks the same as the number 7 in this line, since atom_text writes a symbol
    // without blanks as it is. The count checked below is what tells them apart: a long would give
    // 7, the symbol gives 0.
    EXPECT_EQ(g_log[0], "extra 7 1.0 1000.0 -0.25 7 \"a b\" \"\"");
    // The count's default setter reads the symbol "7" as a symbol does: 0.
    EXPECT_EQ(get(runtime::box_find("A"), "count"), " 0");
}

TEST_F(Platform, FilesThatAreNoPatcherMakeNoBox) {
    const std::string ok_box = "{\"box\":{\"id\":\"A\",\"maxclass\":\"ptest\"}}";
    auto patcher = [](const std::string &boxes) {
        return "{\"patcher\":{\"boxes\":[" + boxes + "]}}";
    };
    // Puts further keys into a box that is otherwise valid, so that a refusal can come only from
    // what the row adds.
    auto with = [&](const std::string &extra) {
        return patcher("{\"box\":{\"id\":\"A\",\"maxclass\":\"ptest\"," + extra + "}}");
    };
    // Makes 10001 boxes, b0 to b10000, each with an id of its own, so it is their number that gets
    // the file refused and not a repeated id.
    std::string many;
    for (int i = 0; i <= 10000; ++i)
        many += std::string(i ? "," : "") + "{\"box\":{\"id\":\"b" + std::to_string(i) +
                "\",\"maxclass\":\"ptest\"}}";
    struct Row {
        const char *name;
        std::string text;
    } rows[] = {
        {"not JSON", "not json"},
        {"truncated", patcher(ok_box).substr(0, 30)},
        {"an array", "[]"},
        {"no patcher", "{\"boxes\":[]}"},
        {"patcher not an object", "{\"patcher\":[]}"},
        {"boxes not an array", "{\"patcher\":{\"boxes\":{}}}"},
        {"entry not an object", patcher("1")},
        {"no box key", patcher("{\"bx\":{}}")},
        {"no id", patcher("{\"box\":{\"maxclass\":\"ptest\"}}")},
        {"id a number", patcher("{\"box\":{\"id\":3,\"maxclass\":\"ptest\"}}")},
        {"id empty", patcher("{\"box\":{\"id\":\"\",\"maxclass\":\"ptest\"}}")},
        {"no maxclass", patcher("{\"box\":{\"id\":\"A\"}}")},
        {"duplicate ids", patcher(ok_box + "," + ok_box)},
        {"integer out of range", with("\"x\":18446744073709551615")},
        {"nested deeply", std::string(100000, '[')},
        {"too many boxes", patcher(many)},
    };
    // Refusal covers the whole file: with duplicate ids the first box would be fine by itself, yet
    // no box may remain. The reason has to be filled in as well.
    for (auto &row : rows) {
        std::string why;
        EXPECT_FALSE(runtime::patcher_load_text(row.text, why)) << row.name;
        EXPECT_FALSE(why.empty()) << row.name;
        EXPECT_TRUE(runtime::boxes().empty()) << row.name;
    }
    // The atom bound counts every box together; a file at the bound is fine.
    host::t_patcher_bounds saved_bounds = host::patcher_bounds();
    // patcher_bounds gives access to the shared settings themselves, so the old values are saved
    // before this and put back after the loop. Otherwise later tests would run with the lowered
    // bound.
    host::patcher_bounds().atoms = 1000;
    auto zeros = [](int n) {
        std::string t;
        for (int i = 0; i < n; ++i) t += i ? ",0" : "0";
        return t;
    };
    auto zeros_box = [&](const char *id, int n) {
        return "{\"box\":{\"id\":\"" + std::string(id) + "\",\"maxclass\":\"ptest\",\"x\":[" +
               zeros(n) + "]}}";
    };
    const struct {
        const char *name;
        std::string text;
        bool accepted;
    } bounded[] = {
        {"huge array", patcher(zeros_box("A", 1001)), false},
        {"atoms of all boxes", patcher(zeros_box("A", 500) + "," + zeros_box("B", 499)), false},
        {"at the bound", patcher(zeros_box("A", 500) + "," + zeros_box("B", 496)), true},
    };
    for (auto &row : bounded) {
        std::string why;
        EXPECT_EQ(runtime::patcher_load_text(row.text, why), row.accepted) << row.name << why;
        EXPECT_EQ(runtime::boxes().size(), row.accepted ? 2u : 0u) << row.name;
        // The rows use the same ids, so the boxes of an accepted file have to go before the next
        // file is read.
        runtime::reset();
    }
    host::patcher_bounds() = saved_bounds;

    // Unknown keys are kept and ignored; an unknown class is a remark, not a refusal.
    std::string why;
    EXPECT_TRUE(runtime::patcher_load_text(
        "{\"patcher\":{\"fileversion\":1,\"boxes\":[{\"box\":{\"id\":\"A\",\"maxclass\":\"ptest\","
        "\"whatever\":[\"x\",1,2.5],\"count\":3}},{\"box\":{\"id\":\"B\",\"maxclass\":\"nope\"}}]}}",
        why))
        << why;
    // The box of the unknown class is left out and the other one is made as usual. The single host
    // line is the remark about that class; the unknown keys of A cause none.
    ASSERT_EQ(runtime::boxes().size(), 1u);
    EXPECT_EQ(get(runtime::box_find("A"), "count"), " 3");
    EXPECT_EQ(watch.count_prefix("host:"), 1u);

    // Values that are no atoms are kept out of the box's dictionary and open all the same,
    // whichever attribute they stand for (the attribute keeps its default, 4); a key given
    // twice takes its last value.
    std::string many_keys;
    // Ends with a comma so that more keys can follow directly. The last row uses it twice, so k0
    // to k39 are repeated as well as count, and the later count of 7 must still be found among
    // them.
    for (int i = 0; i < 40; ++i) many_keys += "\"k" + std::to_string(i) + "\":" + std::to_string(i) + ",";
    const struct {
        const char *name;
        std::string extra;
        const char *count;
    } unread[] = {
        {"nested array", "\"extra\":[1,[2]]", " 4"},
        {"object in array", "\"extra\":[{\"a\":1}]", " 4"},
        {"object value", "\"extra\":{\"a\":1}", " 4"},
        {"boolean", "\"extra\":true", " 4"},
        {"null", "\"extra\":null", " 4"},
        {"an attribute's value an object", "\"count\":{\"a\":1}", " 4"},
        {"an attribute's value true", "\"count\":true", " 4"},
        {"a key twice", "\"count\":4,\"count\":5", " 5"},
        {"a key twice among many", many_keys + "\"count\":6," + many_keys + "\"count\":7", " 7"},
    };
    for (auto &row : unread) {
        runtime::reset();
        g_log.clear();
        std::string why;
        EXPECT_TRUE(runtime::patcher_load_text(with(row.extra), why)) << row.name << ": " << why;
        ASSERT_EQ(runtime::boxes().size(), 1u) << row.name;
        // The constructor logs a line for an "extra" key whatever it holds, even with no atoms. No
        // such line means that the unreadable value never got into the dictionary.
        for (const std::string &line : g_log)
            EXPECT_NE(line.rfind("extra", 0), 0u) << row.name << ": " << line;
        EXPECT_EQ(get(runtime::box_find("A"), "count"), row.count) << row.name;
    }
}

TEST_F(Platform, PresetsStoreEveryBoxAndReplayThroughDispatch) {
    t_object *a = make("A", "@count 2");
    t_object *b = make("B", "@count 5");
    // Has each box run its "preset" method while the storage is bound to "_preset". Both counts
    // are then changed to 9, so the 2 and 5 read after the recall can only come from the store.
    runtime::preset_store(1);
    EXPECT_EQ(gensym("_preset")->s_thing, nullptr) << "unbound after storing";
    say(a, "count 9");
    say(b, "count 9");
    g_log.clear();
    runtime::preset_recall(1);
    EXPECT_EQ(get(a, "count"), " 2");
    EXPECT_EQ(get(b, "count"), " 5");
    // One "bang" for each box shows that the stored messages went through the ordinary dispatch to
    // the handlers. The count messages changed the attributes but leave no line here.
    EXPECT_EQ(g_log, (std::vector<std::string>{"bang", "bang"}));
    watch.lines.clear();
    say(a, "preset");   // nothing bound: the object reports it
    EXPECT_EQ(watch.lines, (std::vector<std::string>{"error: preset: error!"}));
}

// ---------------------------------------------------------------------------------------------
// Paint, mouse and pictures
// ---------------------------------------------------------------------------------------------

TEST_F(Platform, PaintDrawsIntoThePictureOfTheBoxSize) {
    t_object *box = make("A", "@patching_rect 0 0 80 50 @color 1 0 0 1");
    runtime::after_step();
    std::string path = temp_path("paint.png"), why;
    ASSERT_TRUE(runtime::box_write_picture(box, path, why)) << why;
    cairo_surface_t *s = cairo_image_surface_create_from_png(path.c_str());
    ASSERT_EQ(cairo_surface_status(s), CAIRO_STATUS_SUCCESS);
    EXPECT_EQ(cairo_image_surface_get_width(s), 80);
    EXPECT_EQ(cairo_image_surface_get_height(s), 50);
    auto pixel = [&](int x, int y) {
        // Rows may be padded, so the address is taken from the stride and not from width x 4.
        // Copying into a 32-bit number gives the value in the machine's own byte order, which is
        // how this format is defined, so alpha is the top byte.
        const unsigned char *data = cairo_image_surface_get_data(s);
        uint32_t v;
        memcpy(&v, data + y * cairo_image_surface_get_stride(s) + x * 4, 4);
        return v;   // ARGB, premultiplied
    };
    EXPECT_EQ(pixel(70, 5), 0xffff0000u) << "background in the colour attribute";
    EXPECT_EQ(pixel(40, 25), 0xff0000ffu) << "middle of the oval";
    EXPECT_EQ(pixel(40, 49), 0xff000000u) << "the one-pixel line along the bottom";
    bool text_ink = false;
    for (int y = 2; y < 16; ++y)
        for (int x = 4; x < 60; ++x) text_ink = text_ink || pixel(x, y) != 0xffff0000u;
    EXPECT_TRUE(text_ink) << "the legend text left some ink";
    cairo_surface_destroy(s);
    std::remove(path.c_str());

    auto texts = runtime::texts_drawn(box);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "X: 1.0000");
    EXPECT_EQ(texts[0].justification, 9);
    EXPECT_EQ(texts[0].family, "Arial");
    EXPECT_EQ(texts[0].width, 72);

    // A resize remakes the picture at the new size; SVG repaints into its own surface.
    runtime::box_resize(box, 30, 20);
    std::string svg = temp_path("paint.svg");
    ASSERT_TRUE(runtime::box_write_picture(box, svg, why)) << why;
    std::ifstream in(svg);
    // Reads the whole file into one string, so the search for "<svg" does not depend on where an
    // XML header or a line break puts it.
    std::string head((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_NE(head.find("<svg"), std::string::npos);
    std::remove(svg.c_str());
    ASSERT_TRUE(runtime::box_write_picture(box, path, why)) << why;
    s = cairo_image_surface_create_from_png(path.c_str());
    EXPECT_EQ(cairo_image_surface_get_width(s), 30);
    cairo_surface_destroy(s);
    std::remove(path.c_str());
    EXPECT_FALSE(runtime::box_write_picture(box, "/nonexistent-dir/x.png", why));

    // No picture of no size, nor one past the limit; each says which.
    struct Row {
        double w, h;
        const char *why;
    } rows[] = {
        {0, 20, "the box has no size to paint"},
        {16385, 20, "the box is larger than the limit of 16384 x 16384 pixels"},
        {20, 1e300, "the box is larger than the limit of 16384 x 16384 pixels"},
    };
    for (const Row &r : rows) {
        runtime::box_resize(box, r.w, r.h);
        // Cleared for each row so that the text compared below comes from this call. A width of
        // 16385 is one pixel past the limit, and a height of 1e300 must get the same answer
        // although it fits in no integer type.
        why.clear();
        EXPECT_FALSE(runtime::box_write_picture(box, path, why)) << r.w << " " << r.h;
        EXPECT_EQ(why, r.why) << r.w << " " << r.h;
    }
}

TEST_F(Platform, MouseEventsReachOnlyTheirMethod) {
    t_object *box = make("A");
    // The position arrives as two doubles and is logged as whole numbers, followed by the modifier
    // bits, where the shift key reads as 2. The class has a "mousedown" method but none for
    // dragging, so the second call must add no line.
    runtime::mouse(box, runtime::Mouse::down, 12, 34, eShiftKey);
    runtime::mouse(box, runtime::Mouse::drag, 1, 1, 0);   // no such method: nothing
    EXPECT_EQ(g_log, (std::vector<std::string>{"down 12 34 2"}));
}

}  // namespace
