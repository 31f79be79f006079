#pragma once

#include <QObject>
#include <QString>

class FlexGrid;
class QLabel;
class QPushButton;
class QWidget;
class clsInstrument;
struct FileChoice;

// One of the detail dialog's two ID lists (station or user): a 128-row grid of IDs edited in place,
// its caption, and the export to and import from a list file. It edits the dialog's work copy; the
// dialog places the controls and writes the grid back at OK.
class IdListEditor : public QObject
{
    Q_OBJECT
public:
    enum class Kind { Station, User };

    // Makes the controls as children of `parent`, named after the list (vfgStation, LblStation,
    // cmdStationExport, cmdStationImport; vfgUser, lblUser, cmdUserExport, cmdUserImport).
    // `spaceCount` is the dialog's one leading-space label; `files` the dialog's one file choice,
    // shared by the four list commands.
    IdListEditor(Kind kind, QWidget* parent, QLabel* spaceCount, FileChoice& files);

    FlexGrid* grid = nullptr;
    QLabel* caption = nullptr;
    QPushButton* exportButton = nullptr;
    QPushButton* importButton = nullptr;

    // Captions of the label and the buttons from the loaded string table.
    void SetCaptions();
    // Fills the grid from the work copy's list; an import flags its rows in that copy.
    void Fill(clsInstrument& work);
    // False while an ID cell is marked invalid.
    bool IsValid() const;
    // The refusal of a list with an invalid ID: the list's name, then the number and text of its
    // first invalid entry, so that the operator can find it among 128.
    QString ImproperDataText() const;
    // Writes every ID that differs from the work copy's list into it, with its change flag.
    void SaveTo(clsInstrument& work) const;

private:
    // The grid's and the buttons' handlers, each on this list's own controls.
    void KeyPressEdit(int Row, int Col, qint16& KeyAscii);
    void AfterEdit(int Row, int Col);
    void ChangeEdit();
    // The leading-space label from the current cell (current cell moved, focus came in).
    void ShowLeftSpace();
    void FocusChanged(QWidget* old, QWidget* now);
    bool HoldsFocus(const QWidget* w) const;
    void ExportList();
    void ImportList();

    // Text number of the list's name.
    int ListTextId() const;
    QString Entry(const clsInstrument& work, int i) const;
    // The first row whose ID cell is marked invalid; -1 when none is.
    int FirstInvalidRow() const;
    // White for a valid ID, red otherwise.
    void ColourRow(int row);
    void ReportFailure(const QString& what, const QString& path, const QString& reason) const;

    Kind m_kind;
    QLabel* m_spaceCount;
    FileChoice& m_files;
    clsInstrument* m_work = nullptr;
};
