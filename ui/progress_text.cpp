#include "ui/progress_text.h"

namespace quorvel {

std::wstring ProgressLine(const RebuildProgress& progress) {
    const std::wstring done = std::to_wstring(progress.done), total = std::to_wstring(progress.total);
    switch (progress.stage) {
        case WorkStage::ReadingFolder: return L"Чтение папки, прочитано имён: " + done;
        case WorkStage::Sorting: return L"Сортировка имён: " + total;
        case WorkStage::LookingUpSizes: return L"Чтение размеров файлов: " + done + L" из " + total;
        case WorkStage::MakingText: return L"Составление списка: " + done + L" из " + total;
    }
    return {};
}

}  // namespace quorvel
