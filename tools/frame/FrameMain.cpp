// vostral-frame [--high-contrast] PICTURES OUT [SCALE] < SCENARIO
//
// Runs a scenario of vostral-sim and draws the game it leaves behind as the desktop window
// would: the 316 × 316 frame and the 71 × 36 next pair, from the pictures in the folder
// PICTURES, written as binary PPM files OUT-frame.ppm and OUT-next.ppm. With a SCALE of 2 or 3
// they are drawn as on a screen of that scale, from the pictures drawn at it (Shogi@3x.bmp),
// at that many pixels to each. The browser edition's tests compare its own frames with these,
// pixel by pixel. With --high-contrast the highlights are the high-contrast set's, as the window
// draws them with View > ハイコントラスト on.
#include "Rendering.h"
#include "Scenario.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>

namespace {

bool WritePpm(const QImage& image, const std::string& path) {
    std::ofstream out(path, std::ios::binary);
    out << "P6\n" << image.width() << ' ' << image.height() << "\n255\n";
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            const char rgb[3] = {static_cast<char>(qRed(pixel)), static_cast<char>(qGreen(pixel)),
                                 static_cast<char>(qBlue(pixel))};
            out.write(rgb, 3);
        }
    }
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const bool highContrast = argc > 1 && std::string_view(argv[1]) == "--high-contrast";
    if (highContrast) {
        --argc;
        ++argv;
    }
    const int scale = argc == 4 ? std::atoi(argv[3]) : 1;
    if ((argc != 3 && argc != 4) || scale < 1 || scale > vostral::frame::LargestPictureScale) {
        std::cerr << "usage: vostral-frame [--high-contrast] PICTURES OUT [SCALE] < SCENARIO\n";
        return 2;
    }
    const vostral::frame::THighlightSet& highlights = vostral::frame::HighlightsFor(highContrast);
    const QDir pictures(QString::fromLocal8Bit(argv[1]));
    const std::string out = argv[2];

    std::ostringstream printed; // the scenario's own lines are not wanted here
    vostral::sim::TSimulation simulation(printed);
    std::size_t lineNumber = 0;
    for (std::string line; std::getline(std::cin, line);) {
        ++lineNumber;
        try {
            simulation.Execute(line);
        } catch (const std::exception& error) {
            std::cerr << "vostral-frame: line " << lineNumber << ": " << error.what() << '\n';
            return 2;
        }
    }

    using namespace vostral::rendering;
    try {
        const QImage board = MakeBoard(pictures.filePath(QStringLiteral("Board.bmp")), scale);
        const QString sheet = pictures.filePath(QStringLiteral("Shogi.bmp"));
        const TSpriteList charas = LoadCharasAtScale(sheet, scale, LoadCharas(sheet));
        QImage work;
        ComposeFrame(work, board, simulation.Game(), charas, highlights);
        QImage next;
        ComposeNext(next, simulation.Game(), charas, highlights);
        if (!WritePpm(work, out + "-frame.ppm") || !WritePpm(next, out + "-next.ppm")) {
            std::cerr << "vostral-frame: cannot write " << out << "-frame.ppm or -next.ppm\n";
            return 1;
        }
    } catch (const TPictureError& error) {
        std::cerr << "vostral-frame: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
