#pragma once

#include "screens/common/Form.h"
#include "worksheets/SheetFile.h"

#include <array>

class QLineEdit;
class QPushButton;

// The editor of a hand-made verification sheet: six exercises of ten rows of five boxes, filled
// by hand or by an exercise's operation buttons, saved to and loaded from "Esercizio.dat".
class frmMaschera : public Form
{
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Maschera;
    static const QString kFileName;

    explicit frmMaschera(Program &runningProgram);

    // Event handlers: the operation buttons of exercise index + 1, and the two file buttons
    // (1 saves, 0 loads).
    void Command1_Click(int index);
    void Command2_Click(int index);
    void Command3_Click(int index);
    void Command4_Click(int index);
    void cmdSalva_Click(int index);

    // The grid as the boxes hold it, and the boxes set from a grid.
    worksheets::SheetGrid grid() const;
    void showGrid(const worksheets::SheetGrid &sheet);

private:
    static std::span<const ControlRow> controlTable();
    // Binds box Text<N>(row) to its place in Text.
    template<int N>
    static bool bindText(QObject &owner, QWidget *widget, int row);
    template<int N>
    static int firstEmptyText(QObject &owner, int from);
    template<std::size_t... N>
    static std::array<ControlBinding, sizeof...(N)> textBindings(std::index_sequence<N...>);

    void fill(int exercise, worksheets::SheetOperation operation);
    void salvaScheda();
    void caricaScheda();

    // Text[n - 1][row] is the box Text<n>(row): field f of exercise e is n = 5 (e - 1) + f.
    std::array<std::array<QLineEdit *, worksheets::kSheetRows>,
               worksheets::kSheetExercises * worksheets::kSheetFields>
        Text{};
    std::array<QPushButton *, worksheets::kSheetExercises> Command1{};
    std::array<QPushButton *, worksheets::kSheetExercises> Command2{};
    std::array<QPushButton *, worksheets::kSheetExercises> Command3{};
    std::array<QPushButton *, worksheets::kSheetExercises> Command4{};
    std::array<QPushButton *, 2> cmdSalva{};
};
