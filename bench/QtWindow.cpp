// The least a Qt 6 Widgets program does before its first window shows: the libraries, the X
// server, the fonts' configuration, and one line in the game's Japanese face. The desktop
// measurement sets the game's start and memory against it, to tell the toolkit's share from
// the game's.
#include <QApplication>
#include <QFont>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("得点：0　レベル：1　時間：0"));
    label.setFont(QFont(QStringLiteral("IPAPGothic")));
    label.resize(400, 300);
    label.show();
    return QApplication::exec();
}
