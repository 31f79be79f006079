#pragma once

#include <QObject>
#include <QString>

#include <functional>

class Database;
class FlexGrid;
class QPushButton;
struct SheetRows;

// The property sheet of the Data page (vfgLog): rebuilt for every node or item the log browser
// shows, after the browser has recorded the selection. It resets the grid, opens one connection,
// builds the sheet the key's code selects (the folder, event list and bump test sheets here, the
// other kinds through hooks), closes the connection and lets the window lay itself out again.
class LogPropertySheet : public QObject
{
    Q_OBJECT
public:
    // A builder of another part of the program: (key, model, the open data base). It fills the grid
    // and leaves the connection open. Unset, the sheet stays empty.
    using Builder = std::function<void(const QString& key, const QString& model, Database& db)>;
    struct Hooks
    {
        Builder ShowIntervalLog;   // "G" interval trend, "a" bar-hole
        Builder ShowSnapShotLog;   // "c"
        Builder ShowBenzeneLog;    // "e"
        Builder ShowLeakLog;       // "d"
        Builder ShowHistoryLog;    // "H"
        Builder ShowAlarmTrendLog; // "K"
        // The main window's layout, which sets the sheet's column widths; run after every sheet.
        std::function<void()> Form_Resize;
    };

    LogPropertySheet(FlexGrid& grid, QPushButton* cmdDetail, QPushButton* cmdLogInst, Hooks hooks,
                     QObject* parent = nullptr);

    Hooks& hooks() { return m_hooks; }

    // Builds the sheet of a key ("<value> <code>") of `model`. A data base that cannot be opened or
    // read leaves the empty sheet and is reported once.
    void Show(const QString& key, const QString& model);

    // The empty "Property" | "Value" sheet over one empty row, with every row and column shown,
    // no merged row, colour or alignment left from an earlier sheet.
    static void Reset(FlexGrid& grid);
    // "Property" | "Value" over "Type" | "Folder", both buttons disabled.
    static void ShowFolderSheet(FlexGrid& grid, QPushButton* cmdDetail, QPushButton* cmdLogInst);

private:
    void build(const QString& key, const QString& model);
    void writeRows(const SheetRows& sheet);
    void formatEventList();
    void formatBumpTest();

    FlexGrid& m_grid;
    QPushButton* m_detail;
    QPushButton* m_logInst;
    Hooks m_hooks;
};
