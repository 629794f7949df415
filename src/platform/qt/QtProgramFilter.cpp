/*
 * Implements the programs-only switch of the proxy: turning it on or off re-runs the filter over
 * every row, and each row is judged by the file found at its path.
 */
#include "platform/qt/QtProgramFilter.h"

#include <QFileInfo>
#include <QFileSystemModel>

namespace tarvik {

void QtProgramFilter::SetProgramsOnly(bool programsOnly)
{
    // Setting the same value again returns early, so the view is not made to filter every row once
    // more.
    if (programsOnly == programsOnly_)
        return;
    programsOnly_ = programsOnly;
    invalidateFilter();
}

bool QtProgramFilter::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    if (!programsOnly_)
        return true;
    const QModelIndex row = sourceModel()->index(sourceRow, 0, sourceParent);
    const QFileInfo file(sourceModel()->data(row, QFileSystemModel::FilePathRole).toString());
    return file.isDir() || (file.isFile() && file.isExecutable());
}

} // namespace tarvik
