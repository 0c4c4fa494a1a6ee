// One action after another. Each part starts when the one before it ends, in the same frame; the
// instant parts that follow a finishing interval run in that frame, in order.
//
//   Sequence::create(a, b, c...)          any number of actions (a trailing nullptr is allowed)
//   Sequence::create(std::vector<...>)    from a list
//   reverse()                             the parts reversed, in reverse order
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/Ref.h"

namespace engine {

class Sequence : public ActionInterval {
public:
    template <class... Actions>
    static Sequence* create(FiniteTimeAction* first, Actions... rest) {
        return create(std::vector<FiniteTimeAction*>{first, rest...});
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);

    void startWithTarget(Node* target) override;
    void stop() override;
    void progress(double t) override;
    FiniteTimeAction* reverse() const override;

private:
    std::vector<RefPtr<FiniteTimeAction>> _parts;
    std::vector<double> _starts;  // start time of each part within the sequence
    size_t _current = 0;
    bool _currentStarted = false;
};

}  // namespace engine
