// eval_fixture.h: what the evaluation and message tests add to the shared host fixture: a
// box made in its own step, the printed lines without the "modified" notices, the numbers
// of an outlet line, and the whole function of a box as it describes itself, checked whole.
#pragma once

#include "function_whole.h"
#include "host_fixture.h"

#include <cstdlib>
#include <sstream>

namespace evalfix {

using Lines = std::vector<std::string>;

// The atoms of a printed outlet or receiver line ("A out0: list 0 0.25" gives 0, 0.25), read
// back exactly: the host prints the shortest text that reads back as the same double.
inline std::vector<double> numbers_of(const std::string &line)
{
    std::istringstream in(line);
    std::string word;
    std::vector<double> out;
    for (int skip = 0; skip < 3 && in >> word; skip++) {
    }
    while (in >> word)
        out.push_back(std::strtod(word.c_str(), nullptr));
    return out;
}

class Host : public HostTest {
protected:
    // A box from the atoms typed in it; its creation step runs and what it printed is dropped.
    t_object *make(const std::string &id, const std::string &args = "")
    {
        t_object *b = box(id, args);
        EXPECT_NE(b, nullptr) << "box " << id;
        runtime::after_step();
        rec.take();
        return b;
    }
    // The lines printed since the last take, leaving out the "modified" notices unless asked.
    Lines lines(bool with_notify = false)
    {
        Lines out;
        for (std::string &l : rec.take())
            if (with_notify || l.find(" notify: ") == std::string::npos)
                out.push_back(std::move(l));
        return out;
    }
    // Every line of the box's function as the box describes it, after checking that each
    // line holds as many points as its count says and that the function is whole.
    Lines points(t_object *b)
    {
        BoxDescription d = described(b);
        Lines out;
        for (size_t i = 0; i < d.lines.size(); i++) {
            EXPECT_EQ((long)d.lines[i].size(), d.counts[i]) << "count of line " << i;
            out.push_back(described_line(d, (long)i));
        }
        EXPECT_EQ(function_broken(b), "");
        return out;
    }
};

}  // namespace evalfix
