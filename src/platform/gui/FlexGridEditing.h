#pragma once

class FlexGrid;
class QAbstractItemDelegate;
class QEvent;
class QModelIndex;
class QObject;
class QStyleOptionViewItem;
class QWidget;

// The grid delegate's editor work in the grid's edit mode: the editor a cell gets, and the checks
// that run when the operator leaves it.
class FlexGridEditing
{
public:
    // nullptr when BeforeEdit refused the cell.
    static QWidget* createEditor(FlexGrid& grid, QWidget* parent, const QModelIndex& index);
    static void setEditorData(FlexGrid& grid, QWidget* editor, const QModelIndex& index);
    static void setModelData(FlexGrid& grid, QWidget* editor, const QModelIndex& index);
    static void destroyEditor(FlexGrid& grid, QWidget* editor);
    // True when the event ends the edit and ValidateEdit refused it: the event is swallowed.
    static bool refuseLeave(FlexGrid& grid, QObject* editor, QEvent* event);
    // True when KeyPressEdit dropped or replaced a typed key: the event is swallowed.
    static bool filterKey(FlexGrid& grid, QObject* editor, QEvent* event);
    // Raises ValidateEdit on the open edit; false when refused.
    static bool validate(FlexGrid& grid);
};
