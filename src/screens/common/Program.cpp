#include "screens/common/Program.h"

#include "screens/common/Form.h"

#include <QEventLoop>

#include <algorithm>

Program::Program(Services services, QString executableBaseName, ScreenFactory factory)
    : services_(services)
    , executableBaseName_(std::move(executableBaseName))
    , factory_(std::move(factory))
{ }

Program::~Program()
{
    // Forms still loaded when the program object goes (tests) are freed without their
    // unload steps: those may show other screens or write files.
    for (auto &entry : forms_)
        delete entry.second;
    forms_.clear();
}

Form *Program::loaded(ScreenId id) const
{
    for (const auto &entry : forms_)
        if (entry.first == id)
            return entry.second;
    return nullptr;
}

Form *Program::makeForm(ScreenId id)
{
    std::unique_ptr<Form> made = factory_ ? factory_(id, *this) : nullptr;
    if (!made)
        return nullptr;
    Form *form = made.release();
    forms_.emplace_back(id, form);
    return form;
}

Form *Program::load(ScreenId id)
{
    if (Form *f = loaded(id))
        return f;
    if (closing_)
        return nullptr;
    return makeForm(id);
}

std::vector<Form *> Program::loadedForms() const
{
    std::vector<Form *> result;
    for (const auto &entry : forms_)
        result.push_back(entry.second);
    return result;
}

Form *Program::show(ScreenId id, bool modal)
{
    Form *form = load(id);
    if (!form || closing_)
        return form;
    if (modal)
        form->setWindowModality(Qt::ApplicationModal);
    form->showAsDesigned();
    form->raise();
    form->activateWindow();
    if (!modal || !modalWaits_)
        return form;
    QEventLoop loop;
    connect(this, &Program::formUnloaded, &loop, [&loop, form](Form *gone) {
        if (gone == form)
            loop.quit();
    });
    loop.exec();
    return form;
}

void Program::hide(ScreenId id)
{
    if (Form *form = loaded(id))
        form->hide();
}

void Program::unload(ScreenId id)
{
    if (Form *form = loaded(id))
        unload(form);
}

void Program::unload(Form *form)
{
    auto it = std::find_if(forms_.begin(), forms_.end(),
                           [form](const auto &e) { return e.second == form; });
    if (it == forms_.end())
        return;
    forms_.erase(it);
    // The unload step may show another screen or call ChiudiTutto again.
    form->Form_Unload();
    form->hide();
    // A form is often unloaded from one of its own event handlers: free it later.
    form->deleteLater();
    emit formUnloaded(form);
    if (forms_.empty() && !finished_) {
        finished_ = true;
        emit finished();
    }
}

void Program::ChiudiTutto()
{
    closing_ = true;
    while (!forms_.empty())
        unload(forms_.back().second);
}
