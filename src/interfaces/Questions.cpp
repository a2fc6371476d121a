#include "interfaces/Questions.h"

namespace {

class Unanswered final : public Questions
{
public:
    bool yesNo(const QString &) override { return false; }
    std::optional<QString> password(const QString &) override { return std::nullopt; }
    std::optional<QString> saveFile(const QString &, const QString &) override
    {
        return std::nullopt;
    }
};

} // namespace

Questions &Questions::unanswered()
{
    // Holds no state: one instance serves every program that asks nothing.
    static Unanswered none;
    return none;
}
