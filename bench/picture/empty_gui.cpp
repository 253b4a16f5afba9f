// Links Qt's image code and does nothing with it: the floor under starting the picture helper.
#include <QImage>

int main()
{
    return QImage(1, 1, QImage::Format_RGB32).isNull();
}
