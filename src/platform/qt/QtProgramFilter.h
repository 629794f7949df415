#pragma once

#include <QSortFilterProxyModel>

namespace tarvik {

// Narrows a file dialog's list to programs: folders (to move through) and files the user may run.
// Reads each row's path from the file-system model's path role.
class QtProgramFilter final : public QSortFilterProxyModel {
public:
    explicit QtProgramFilter(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}

    // Off: every row shows.
    void SetProgramsOnly(bool programsOnly);
    bool ProgramsOnly() const { return programsOnly_; }

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool programsOnly_ = false;
};

} // namespace tarvik
