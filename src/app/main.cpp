#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Trumbello");
    QLabel window("Trumbello: the table window is not built yet.");
    window.setWindowTitle("Trumbello");
    window.setMinimumSize(480, 120);
    window.setAlignment(Qt::AlignCenter);
    window.show();
    return QApplication::exec();
}
