/*
 * Creates canvases and loads pictures for the program as Qt images, all pictures through the
 * shared picture store.
 */
#include "platform/qt/QtGraphics.h"

#include "platform/qt/QtCanvas.h"
#include "platform/qt/QtPictureStore.h"

#include <QString>

namespace tarvik {

std::unique_ptr<Canvas> QtGraphics::CreateCanvas(Size size) { return std::make_unique<QtCanvas>(size); }

std::unique_ptr<Image> QtGraphics::LoadImageFile(const std::filesystem::path& path)
{
    // Files load with the AsDrawn look, bitmap files below with OnBlack.
    return std::make_unique<QtImage>(ThePictureStore().File(path, QtPictureStore::Look::AsDrawn));
}

std::unique_ptr<Image> QtGraphics::LoadBitmapFile(const std::filesystem::path& path)
{
    return std::make_unique<QtImage>(ThePictureStore().File(path, QtPictureStore::Look::OnBlack));
}

std::unique_ptr<Image> QtGraphics::LoadBitmapResource(int id)
{
    // For example id 7 gives the resource ":/bitmap/7.pixels".
    return std::make_unique<QtImage>(ThePictureStore().Resource(QStringLiteral(":/bitmap/%1.pixels").arg(id)));
}

std::unique_ptr<Image> QtGraphics::LoadPngResource(int id)
{
    return std::make_unique<QtImage>(ThePictureStore().Resource(QStringLiteral(":/png/%1.png").arg(id)));
}

} // namespace tarvik
