// edit_window_timing.cpp: the window's frame timing (edit_window_timing.h).
#include "edit_window_timing.h"

#include "runtime.h"

#include <glib-unix.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <vector>

// With QURVEL_EDIT_TIMING set in the environment, the window measures how long each pointer
// motion that asked for a redraw waits until the frame that shows it has been drawn and the X
// server has it, and when the window closes (or the program gets SIGTERM) prints on standard
// error how many motions and frames there were, with the median and the worst wait
// (scripts/bench_edit.sh drives it). GDK hands on only the last of the motions queued before a
// frame, which is the one the frame shows; QURVEL_EDIT_TIMING=every hands on every motion, so
// that those a later one overtook count too, from when they happened.
struct t_frames {
    int on;                          // -1 until the environment was read, then 0, 1 or 2 (every)
    std::vector<gint64> waiting;     // motions not yet shown: when each happened, us
    std::vector<double> waits;       // motion to frame shown, ms
    long frames;                     // frames drawn
    bool drew;                       // the canvas was drawn in the frame under way
    GtkWidget *canvas;               // the widget whose frames are timed
};
static t_frames frames = {-1, {}, {}, 0, false, nullptr};

bool frames_timing()
{
    if (frames.on < 0) {
        const char *how = g_getenv("QURVEL_EDIT_TIMING");
        frames.on = !how ? 0 : std::strcmp(how, "every") == 0 ? 2 : 1;
    }
    return frames.on > 0;
}

// When the motion happened, on this machine's monotonic clock. The X server stamps its events
// in milliseconds of that clock (modulo 2^32) when it runs here; a stamp that does not fit
// gives the time the event was handled instead.
void frames_motion(const GdkEvent *e)
{
    if (runtime::redraws_pending().empty())
        return;
    gint64 now = g_get_monotonic_time();
    guint32 ago = (guint32)(now / 1000) - (guint32)gdk_event_get_time(e);
    frames.waiting.push_back(ago < 1000 ? now - (gint64)ago * 1000 : now);
}

void frames_drawn() { frames.drew = true; }

static void on_after_paint(GdkFrameClock *, gpointer)
{
    if (!frames.drew)
        return;
    frames.drew = false;
    frames.frames++;
    // the frame is shown once the server has drawn it
    gdk_display_sync(gtk_widget_get_display(frames.canvas));
    gint64 now = g_get_monotonic_time();
    for (gint64 at : frames.waiting)
        frames.waits.push_back((double)(now - at) / 1000.0);
    frames.waiting.clear();
}

static void on_canvas_realize(GtkWidget *w, gpointer)
{
    // Every motion comes through when each is to be counted (each still paints nothing itself).
    if (frames.on == 2)
        gdk_window_set_event_compression(gtk_widget_get_window(w), FALSE);
    GdkFrameClock *clock = gdk_window_get_frame_clock(gtk_widget_get_window(w));
    if (clock)
        g_signal_connect(clock, "after-paint", G_CALLBACK(on_after_paint), NULL);
}

static void frames_report(GtkWidget *, gpointer)
{
    std::vector<double> w = frames.waits;
    std::sort(w.begin(), w.end());
    double median = w.empty() ? 0 : w.size() % 2 ? w[w.size() / 2]
                                                 : (w[w.size() / 2 - 1] + w[w.size() / 2]) / 2;
    std::fprintf(stderr, "timing: %zu motions in %ld frames: motion to frame median %.1f ms, "
                         "worst %.1f ms\n",
                 w.size(), frames.frames, median, w.empty() ? 0 : w.back());
}

// SIGTERM reports and ends the window without asking about unsaved changes: a driver's way
// to stop it.
static gboolean on_term(gpointer)
{
    frames_report(nullptr, nullptr);
    frames.waits.clear();
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

void frames_start(GtkWidget *window, GtkWidget *canvas)
{
    if (!frames_timing())
        return;
    frames.canvas = canvas;
    g_signal_connect(canvas, "realize", G_CALLBACK(on_canvas_realize), NULL);
    g_signal_connect(window, "destroy", G_CALLBACK(frames_report), NULL);
    g_unix_signal_add(SIGTERM, on_term, NULL);
}
