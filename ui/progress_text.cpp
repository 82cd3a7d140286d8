#include "ui/progress_text.h"

namespace quorvel {

std::wstring ProgressLine(const RebuildProgress& progress) {
    const std::wstring done = std::to_wstring(progress.done), total = std::to_wstring(progress.total);
    const bool listing = progress.stage == WorkStage::ReadingFolder || progress.stage == WorkStage::LookingUpSizes;
    if (listing && progress.done == 0) {
        // The system may take seconds to hand over a large folder's first entry: the time
        // shows that the work goes on.
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(progress.inStage).count();
        return L"Открытие папки, прошло секунд: " + std::to_wstring(seconds);
    }
    switch (progress.stage) {
        case WorkStage::ReadingFolder: return L"Чтение папки, прочитано имён: " + done;
        case WorkStage::Sorting: return L"Сортировка имён: " + total;
        case WorkStage::LookingUpSizes: return L"Чтение размеров файлов: " + done + L" из " + total;
        case WorkStage::MakingText: return L"Составление списка: " + done + L" из " + total;
    }
    return {};
}

}  // namespace quorvel
