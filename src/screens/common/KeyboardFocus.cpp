#include "screens/common/KeyboardFocus.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QList>
#include <QWidget>

#include <algorithm>
#include <vector>

namespace {

// Controls whose tops are this close stand on one row.
constexpr int kRowPixels = 8;

bool paintsOver(const QWidget *w)
{
    return w->autoFillBackground() || qobject_cast<const QAbstractButton *>(w)
        || qobject_cast<const QLineEdit *>(w);
}

// Whether a sibling stacked above `w` covers all of it (a page of choices behind another).
bool buried(const QWidget *w)
{
    const QWidget *parent = w->parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(const_cast<QWidget *>(w)) + 1; i < siblings.size(); ++i) {
        const auto *s = qobject_cast<const QWidget *>(siblings[i]);
        if (s && !s->isHidden() && paintsOver(s) && s->geometry().contains(w->geometry()))
            return true;
    }
    return false;
}

bool reachable(const QWidget *w, const QWidget *root)
{
    if (!w->isVisible() || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus) || w->focusProxy())
        return false;
    for (const QWidget *p = w; p && p != root; p = p->parentWidget()) {
        if (buried(p))
            return false;
    }
    return true;
}

// Row and column of `w` and of each container it stands in, from the outermost under `root`.
std::vector<std::pair<int, int>> readingPlace(const QWidget *w, const QWidget *root)
{
    std::vector<std::pair<int, int>> place;
    for (const QWidget *p = w; p && p != root; p = p->parentWidget())
        place.emplace_back(p->y() / kRowPixels, p->x());
    std::reverse(place.begin(), place.end());
    return place;
}

} // namespace

QWidget *nextInReadingOrder(QWidget *root, QWidget *current, bool forward)
{
    struct Candidate
    {
        QWidget *widget;
        std::vector<std::pair<int, int>> place;
    };
    std::vector<Candidate> candidates;
    const auto all = root->findChildren<QWidget *>();
    for (QWidget *w : all) {
        if (reachable(w, root))
            candidates.push_back({w, readingPlace(w, root)});
    }
    if (candidates.empty())
        return nullptr;
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate &a, const Candidate &b) { return a.place < b.place; });
    const auto here = std::find_if(candidates.begin(), candidates.end(),
                                   [current](const Candidate &c) { return c.widget == current; });
    if (here != candidates.end()) {
        const auto at = here - candidates.begin();
        const auto n = qsizetype(candidates.size());
        return candidates[std::size_t(((forward ? at + 1 : at - 1) % n + n) % n)].widget;
    }
    // From a control the keyboard does not reach (or none): the first one after it in reading
    // order, or before it going back.
    const auto place = current && root->isAncestorOf(current) ? readingPlace(current, root)
                                                              : std::vector<std::pair<int, int>>{};
    if (forward) {
        for (const Candidate &c : candidates) {
            if (c.place > place)
                return c.widget;
        }
        return candidates.front().widget;
    }
    for (auto c = candidates.rbegin(); c != candidates.rend(); ++c) {
        if (c->place < place)
            return c->widget;
    }
    return candidates.back().widget;
}
