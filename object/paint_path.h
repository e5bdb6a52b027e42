/* paint_path.h: one line of a paint, built from straight and curved pieces, as little as
 * draws the same picture:
 * - pieces wholly outside the clip rectangle (the box, and a margin the pen cannot reach
 *   across) are left out, and those partly outside are cut at it, so that no coordinate
 *   far outside the box reaches the graphics;
 * - a curve whose control points lie within a pixel of its chord's line goes as the lines
 *   that follow it to within a tenth of a pixel (the graphics stroke such a curve poorly: the
 *   pen turns by its tangents at the ends, which the control points' tiny offsets set, and a
 *   handle just beyond an end along the chord is drawn as a faint sliver);
 * - a curve that lies within one pixel column goes as its ends and its extremes there;
 * - inside one pixel column, a run of lines keeps only its first and last vertex and its
 *   lowest and highest, in their order: the extent of the line in that column, joined to its
 *   neighbours, as audio editors draw waveforms;
 * - a column the line crosses to and fro over a height is not stroked at all: its extent,
 *   widened by half the pen, is filled with the other such columns after the stroke (one
 *   polygon a run of neighbouring columns), so that a line of more segments than columns
 *   costs what its pixels cost. */
#ifndef QURVEL_PAINT_PATH_H
#define QURVEL_PAINT_PATH_H

#include "host_api.h"

#include <stdint.h>

/* A graphics call of a path, as recorded: a line's drawing is kept from frame to frame while
 * its points and the view stay the same, and handed to the graphics again as it was. */
enum { PATHOP_MOVE, PATHOP_LINE, PATHOP_CURVE, PATHOP_OVAL };

typedef struct _pathop {
    int32_t kind;
    double v[6];                /* move, line: x y; curve: the two control points, the end;
                                 * oval: x y width height */
} t_pathop;

/* The recorded calls of one path. When its memory cannot be had it hands what it holds to g
 * and draws into g directly from then on (direct), and is not kept. */
typedef struct _pathops {
    t_pathop *ops;
    long count;
    long capacity;
    t_jgraphics *g;             /* where calls go once direct */
    int direct;
} t_pathops;

typedef struct _pathvertex {
    double x, y;
    long order;                 /* its place along the path, to keep the kept ones in order */
} t_pathvertex;

/* One filled column: its pixel column and the line's extent in it, pen included. */
typedef struct _pathcolumn {
    double column;
    double top, bottom;
} t_pathcolumn;

/* Room for the filled columns of one path, kept by its owner from path to path. */
typedef struct _pathstore {
    t_pathcolumn *columns;
    long count;
    long capacity;
} t_pathstore;

typedef struct _pathpen {
    t_pathops *out;             /* where the path's calls are recorded */
    double half;                /* half the pen's width */
    double clip[4];             /* left, top, right, bottom: what may show */
    double x, y;                /* where the path is: the end of the last piece given */
    int at;                     /* a piece was begun: (x, y) holds */
    int has_last;               /* the kept path has a vertex at last_x, last_y */
    double last_x, last_y;
    int drawn;                  /* the graphics' current point is at drawn_x, drawn_y */
    double drawn_x, drawn_y;
    long order;                 /* vertices given so far */
    double column;              /* the pixel column being gathered, while folded */
    int folded;
    t_pathvertex first, low, high, latest;
    long gathered;              /* vertices of the column being gathered */
    double reach_lo, reach_hi;  /* the line's extent in it, where it enters and leaves too */
    double travel;              /* how far the line went up and down in it */
    int filled_last;            /* the column kept last was filled: filled_column */
    double filled_column;
    t_pathstore *store;         /* none: every column is stroked */
    int pieces;                 /* pieces handed to the graphics: nothing to stroke when 0 */
} t_pathpen;

/* Empties ops for the calls of a path that, should its memory run out, go to g. */
void pathops_begin(t_pathops *ops, t_jgraphics *g);
void pathops_add(t_pathops *ops, int32_t kind, const double *v);
/* Hands the recorded calls to g; returns whether there were any. */
int pathops_replay(const t_pathops *ops, t_jgraphics *g);
/* Hands the recorded calls from `from` up to (not including) `to` to g. */
void pathops_replay_range(const t_pathops *ops, t_jgraphics *g, long from, long to);
/* Hands the recorded calls to g and strokes them, `per` segments a stroke (the next one goes
 * on from where the last ended; all in one when the calls went to g directly); returns
 * whether there were any. */
int pathops_stroke_pieces(const t_pathops *ops, t_jgraphics *g, long per);
void pathops_free(t_pathops *ops);

/* Readies pen to record a path into out (begun), clipped to the box of w x h pixels, for a
 * stroke of the given width; store, which may be none, takes the filled columns. */
void path_begin(t_pathpen *pen, t_pathops *out, double w, double h, double width,
                t_pathstore *store);
/* Begins a piece at (x, y), not joined to what came before. */
void path_move(t_pathpen *pen, double x, double y);
/* A straight piece from where the path is to (x, y). */
void path_line(t_pathpen *pen, double x, double y);
/* A cubic from where the path is, with control points (x1, y1), (x2, y2), to (x3, y3). */
void path_curve(t_pathpen *pen, double x1, double y1, double x2, double y2, double x3,
                double y3);
/* Hands what is gathered to the graphics: after it the path is complete for a stroke. Returns
 * whether anything was drawn into the path. */
int path_end(t_pathpen *pen);
/* Records the filled columns as the path of an area into area (begun); returns whether there
 * were any. */
int path_area(t_pathpen *pen, t_pathops *area);
void path_store_free(t_pathstore *store);

#endif
