#pragma once

#include "core/Stato.h"

#include <QObject>
#include <QString>

#include <typeindex>
#include <vector>

class Clock;
class Form;
class MessageBox;
class Printer;
class RandomSource;
class TextFiles;

// The outside world as the screens see it.
struct Services
{
    Clock &clock;
    RandomSource &random;
    Printer &printer;
    MessageBox &messages;
    TextFiles &files;
};

// The running program: owns the shared state, reaches the services and keeps the
// loaded forms. Screens reach each other and the state only through it.
class Program : public QObject
{
    Q_OBJECT
public:
    Program(Services services, QString executableBaseName);
    ~Program() override;

    Stato &stato() { return stato_; }
    Services &services() { return services_; }
    // Base name of the executable, without folder and extension.
    const QString &executableBaseName() const { return executableBaseName_; }

    // The loaded form of type F, or nullptr.
    template<class F>
    F *loaded() const
    {
        return static_cast<F *>(find(typeid(F)));
    }

    // Loads F on first use (its load step runs once, in its constructor).
    // Returns nullptr once the program is closing: no form is born on the way out.
    template<class F>
    F *load()
    {
        if (F *f = loaded<F>())
            return f;
        if (closing_)
            return nullptr;
        F *f = new F(*this);
        add(typeid(F), f);
        return f;
    }

    // Loads F if needed and shows it.
    template<class F>
    F *showForm(bool modal = false)
    {
        F *f = load<F>();
        if (f)
            show(f, modal);
        return f;
    }

    // Shows a loaded form. Modal: waits until it is unloaded, unless modal waiting is
    // switched off (tests), in which case it only shows it as application-modal.
    void show(Form *form, bool modal);
    // Runs the form's unload step, then frees it.
    void unload(Form *form);
    // Unloads every loaded form, the last loaded first; the program then ends.
    void ChiudiTutto();

    bool closing() const { return closing_; }
    std::vector<Form *> loadedForms() const;
    void setModalWaits(bool waits) { modalWaits_ = waits; }

signals:
    void formUnloaded(Form *form);
    // Every form has been unloaded: the program is over.
    void finished();

private:
    Form *find(const std::type_info &type) const;
    void add(const std::type_info &type, Form *form);

    Stato stato_;
    Services services_;
    QString executableBaseName_;
    std::vector<std::pair<std::type_index, Form *>> forms_;
    bool closing_ = false;
    bool modalWaits_ = true;
    bool finished_ = false;
};
