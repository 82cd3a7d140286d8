/*
 * Holds the help window's fixed text and the information panel's strings as compile-time
 * constants; HelpWindow joins the lines into the memo's text and puts the others on the panel and
 * in the link hints.
 */
#pragma once
// The help window's text, line by line. The first six lines leave room for the
// information panel that lies over the top of the text.

namespace quorvel {

// HelpText joins these lines with CR LF and drops the last line end, so the memo shows exactly
// this many lines; a line that begins with three blanks opens a paragraph.
inline constexpr const wchar_t* kHelpLines[] = {
    L"",
    L"",
    L"",
    L"",
    L"",
    L"",
    L"   Программа предназначена для создания списка ",
    L"файлов заданной папки.",
    L"",
    L"   Пользователи часто спрашивают в сети, как ",
    L"получить список файлов какой-либо папки. Обычно им ",
    L"советуют команду DOS Dir, указав в качестве ",
    L"параметров папку и имя файла, в который будет ",
    L"записан список. Но при этом редко упоминают, что у ",
    L"команды Dir есть проблема с кодировкой символов: ",
    L"русские имена файлов в списке нечитаемы, и команда ",
    L"становится почти бесполезной.",
    L"",
    L"   Эта программа лишена недостатка команды Dir с ",
    L"кодировкой, работает и из командной строки, одним ",
    L"щелчком мыши составляет список, копирует его в буфер ",
    L"обмена или сохраняет в текстовый файл. Запущенная с ",
    L"параметрами, программа не показывает окна и ",
    L"завершает работу сразу после создания списка.",
    L"",
    L"   Синтаксис командной строки:",
    L"Quorvel.exe [FullFolderName] [FullFileName] [ShowFileSize], ",
    L"где:",
    L"FullFolderName - Папка, для которой создается список файлов.",
    L"FullFileName - Файл, в который заносится список файлов.",
    L"ShowFileSize (необязательно) - Указывать размер файлов: \"y\" - ",
    L"указывать размер (по умолчанию), \"n\" - не указывать.",
    L"Если путь, название папки или файла содержит пробелы, то ",
    L"укажите параметр в кавычках (см примеры).",
    L"",
    L"   Примеры использования:",
    L"Quorvel.exe C:\\MyFolder\\ C:\\MyFolder\\FileList.txt n",
    L"Quorvel.exe \"C:\\My New Folder\\\" \"C:\\Old Folder\\FileList.txt\"",
};

// The author's addresses and the place and date of the information panel.
inline constexpr const wchar_t* kSiteAddress = L"www.Quorvel.Example.org";
// The mail link's hint shows this address as written; MailLink lowers its A to Z before the mailto
// address is opened.
inline constexpr const wchar_t* kMailAddress = L"Author@Quorvel.Example.org";
// The mail link's label text.
inline constexpr const wchar_t* kAuthorName = L"Разработчик Quorvel";
// OnCreate pads this with blanks until it and the month and year, one blank apart, reach the
// panel's width.
inline constexpr const wchar_t* kTown = L"г. Образцовск";
// Ends the town and date label, at its right.
inline constexpr const wchar_t* kMonthYear = L"декабрь 2026";

}  // namespace quorvel
