// graphics_calls.h: the host's 2-D drawing calls (jgraphics_*, jfont_*, jtextlayout_*), as the
// object makes them, between the entry points and what draws them.
//
// Every entry point first adds the call to the paint's recording when one is kept (a text
// form of the paint, the same on every build) and then hands it to the drawing of this build:
// cairo on Linux (pictures), nothing on a build without pictures (Windows, where there is no
// cairo: the recording is what it paints).
#pragma once

#include "host_sdk.h"

#include <string>
#include <vector>

struct t_jfont {
    std::string family;
    long slant;
    long weight;
    double size;
};

struct t_jtextlayout {
    std::string text;
    t_jfont font;
    bool has_font;
    double x, y, width, height;
    long justification;
    long flags;
    t_jrgba color;
};

namespace host {

struct t_objrec;

// One call of a paint, as recorded: the entry point's name, its numbers, and for a text its
// characters and font family.
struct t_paintcall {
    const char *name;
    std::vector<double> numbers;
    std::string text;
    std::string family;
};

// Runs the box's paint method with g as its graphics, as every build paints: the texts it draws
// replace those of the last paint. False when the class has no paint method.
bool paint_run(t_objrec *r, t_jgraphics *g);
// The box's picture size in whole pixels; false with the reason when it has none or one
// larger than a picture may be (16384 pixels a side).
bool picture_size(t_objrec *r, int *w, int *h, std::string &why);
// Writes the box's picture to path, in the form its extension names, at w x h (this build's
// drawing); false with the reason.
bool picture_write(t_objrec *r, const std::string &path, int w, int h, std::string &why);

// The drawing of this build, called by the entry points with arguments as the object gave
// them (none of g checked against none: the entry points do it).
void draw_set_source(t_jgraphics *g, const t_jrgba &c);
void draw_set_line_width(t_jgraphics *g, double width);
void draw_set_line_join(t_jgraphics *g, t_jgraphics_line_join join);
void draw_move_to(t_jgraphics *g, double x, double y);
void draw_line_to(t_jgraphics *g, double x, double y);
void draw_curve_to(t_jgraphics *g, double x1, double y1, double x2, double y2, double x3,
                   double y3);
void draw_rectangle(t_jgraphics *g, double x, double y, double width, double height);
void draw_oval(t_jgraphics *g, double x, double y, double width, double height);
void draw_fill(t_jgraphics *g);
void draw_stroke(t_jgraphics *g);
void draw_text(t_jgraphics *g, const t_jtextlayout &t);

// Keeps every call of the paints that follow on this thread in *calls (appended), until
// recording_end; a paint inside the one recorded is kept too.
void recording_begin(std::vector<t_paintcall> *calls);
void recording_end();
// The calls as text, one a line: the name, then its numbers, then a text's characters and
// family as quoted atoms.
std::string recording_text(const std::vector<t_paintcall> &calls);
// Paints the box afresh with its calls recorded and writes them to path as text; false with a
// reason when it could not paint or write.
bool recording_write(t_objrec *r, const std::string &path, std::string &why);
// True for a path that asks for the text form of a paint (".txt").
bool is_recording_path(const std::string &path);

}  // namespace host
