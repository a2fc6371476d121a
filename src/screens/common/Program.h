#pragma once

#include "core/Stato.h"
#include "interfaces/Questions.h"
#include "interfaces/Voice.h"
#include "register/NoClassRegister.h"
#include "screens/common/Form.h"
#include "screens/common/ScreenId.h"
#include "screens/common/TextMeasure.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class Clock;
class MessageBox;
class Printer;
class Program;
class RandomSource;
class Sound;
class TextFiles;

// The outside world as the screens see it.
struct Services
{
    Clock &clock;
    RandomSource &random;
    Printer &printer;
    MessageBox &messages;
    TextFiles &files;
    Sound &sound;
    // The class register, and the questions its screen asks the teacher. A program given
    // neither has no register and asks nothing.
    ClassRegister &classRegister = NoClassRegister::none();
    Questions &questions = Questions::unanswered();
    // Reading aloud; a program given none cannot read aloud and says so.
    Voice &voice = Voice::none();
};

// Makes the screen of an id, or returns nullptr for a screen not built yet.
using ScreenFactory = std::function<std::unique_ptr<Form>(ScreenId, Program &)>;

// The running program: owns the shared state, reaches the services and keeps the loaded forms.
//
// Screens meet only here. A screen never includes another screen's header:
// - it opens, shows, hides or unloads another screen by its id:
// `program.show(ScreenId::Attestato)`;
// - what one screen leaves for another (the headings of the choices, the pupil's name) goes
//   into the shared state (`stato()`);
// - when a screen must make another one act, it emits a request signal of this class, and the
//   screen that acts connects to it in its constructor. To add one: declare a signal below under
//   "Requests between screens", with a comment saying who emits it and who acts;
//   the sender writes `emit program.someRequest(...)`; the receiver writes
//   `connect(&program, &Program::someRequest, this, &ItsClass::itsHandler)`. A request nobody is
//   loaded to hear is simply lost, as it would be with the receiving screen closed.
class Program : public QObject
{
    Q_OBJECT
public:
    // `factory` makes the screens: the program's own wiring (app/ScreenWiring.h), or the few
    // screens a test or benchmark needs.
    Program(Services services, QString executableBaseName, ScreenFactory factory);
    ~Program() override;

    Stato &stato() { return stato_; }
    Services &services() { return services_; }
    // The measuring of captions, whose answers every screen of the program shares: a screen
    // opened again asks what it asked before.
    TextMeasures &textMeasures() { return textMeasures_; }
    // Base name of the executable, without folder and extension.
    const QString &executableBaseName() const { return executableBaseName_; }

    // The loaded form of that screen, or nullptr.
    Form *loaded(ScreenId id) const;
    // Loads the screen on first use (its load step runs once, in its constructor).
    // Returns nullptr once the program is closing (no form is born on the way out), and for a
    // screen the wiring cannot make yet.
    Form *load(ScreenId id);
    // Loads the screen if needed and shows it. Modal: waits until it is unloaded, unless modal
    // waiting is switched off (tests), in which case it is only shown application-modal.
    Form *show(ScreenId id, bool modal = false);
    // Hides the screen if it is loaded; it stays loaded.
    void hide(ScreenId id);
    // Runs the screen's unload step, then frees it; nothing happens when it is not loaded.
    void unload(ScreenId id);
    // The same for a form at hand (a screen unloading itself).
    void unload(Form *form);
    // Unloads every loaded form, the last loaded first; the program then ends.
    void ChiudiTutto();

    bool closing() const { return closing_; }
    std::vector<Form *> loadedForms() const;
    void setModalWaits(bool waits) { modalWaits_ = waits; }

    // Typed access for tests and benchmarks, which may know screen classes. A screen class
    // gives its id as `static constexpr ScreenId kId`. Screens themselves use the ids above.
    template<class F>
    F *loaded() const
    {
        for (const auto &entry : forms_)
            if (auto *f = qobject_cast<F *>(entry.second))
                return f;
        return nullptr;
    }
    template<class F>
    F *load()
    {
        return qobject_cast<F *>(load(F::kId));
    }
    template<class F>
    F *showForm(bool modal = false)
    {
        return qobject_cast<F *>(show(F::kId, modal));
    }

signals:
    void formUnloaded(Form *form);
    // Every form has been unloaded: the program is over.
    void finished();

    // Requests between screens.

    // The start screen shows `title` as the operation set's title (lblNomeOperazione).
    // Emitted by the settings screen.
    void operationTitleChanged(const QString &title);
    // The start screen clears its summary of the choices, as "Cambia gli obiettivi" does, without
    // moving to the other group of objectives. Emitted by the worksheet screen when it closes.
    void choicesResetRequested();
    // The printout of the practice lists the log as it is now. Emitted by the practice screen
    // after it shows the printout, which may have stayed open from an earlier look.
    void exerciseListRequested();
    // "Chi sei?" offers these pupils (those in the class) and "Ospite". Emitted by the start
    // screen right after it showed that panel.
    void pupilChoiceRequested(const QList<Pupil> &pupils);

private:
    Form *makeForm(ScreenId id);

    Stato stato_;
    Services services_;
    TextMeasures textMeasures_;
    QString executableBaseName_;
    ScreenFactory factory_;
    std::vector<std::pair<ScreenId, Form *>> forms_;
    bool closing_ = false;
    bool modalWaits_ = true;
    bool finished_ = false;
};
