#include "screens/common/Program.h"

#include "screens/common/Form.h"

#include <QEventLoop>
#include <QPointer>

#include <algorithm>

Program::Program(Services services, QString executableBaseName)
    : services_(services)
    , executableBaseName_(std::move(executableBaseName))
{ }

Program::~Program()
{
    // Forms still loaded when the program object goes (tests) are freed without their
    // unload steps: those may show other screens or write files.
    for (auto &entry : forms_)
        delete entry.second;
    forms_.clear();
}

Form *Program::find(const std::type_info &type) const
{
    const std::type_index key(type);
    for (const auto &entry : forms_)
        if (entry.first == key)
            return entry.second;
    return nullptr;
}

void Program::add(const std::type_info &type, Form *form)
{
    forms_.emplace_back(std::type_index(type), form);
}

std::vector<Form *> Program::loadedForms() const
{
    std::vector<Form *> result;
    for (const auto &entry : forms_)
        result.push_back(entry.second);
    return result;
}

void Program::show(Form *form, bool modal)
{
    if (!form || closing_)
        return;
    const auto isLoaded = [this, form] {
        return std::any_of(forms_.begin(), forms_.end(),
                           [form](const auto &e) { return e.second == form; });
    };
    if (!isLoaded())
        return;
    if (modal)
        form->setWindowModality(Qt::ApplicationModal);
    form->showAsDesigned();
    form->raise();
    form->activateWindow();
    if (!modal || !modalWaits_)
        return;
    QEventLoop loop;
    connect(this, &Program::formUnloaded, &loop, [&loop, form](Form *gone) {
        if (gone == form)
            loop.quit();
    });
    loop.exec();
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
