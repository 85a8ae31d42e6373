// The help page. Its command table is made from the command table, its
// function table from FunctionNames, the one table the scanner and the evaluator use.
#include "shell/HelpPage.h"

#include "Parsing/Functions.h"
#include "shell/CommandTable.h"
#include "shell/MenuTable.h"
#include "worked/Renderers.h"

namespace tavrix {

namespace {

// The 36 functions in table order, two functions to a row of the table.
std::string FunctionTable() {
    // The header sets four columns, a name and a meaning for each half of the list, so each row
    // below has to fill four cells.
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                       "<tr><th>Функция</th><th>Значение</th><th>Функция</th><th>Значение</th></tr>";
    // Rounded up so that an odd count still gets a row for its last function: 36 functions make 18
    // rows, 37 would make 19.
    const int half = (FunctionCount + 1) / 2;
    for (int i = 0; i < half; ++i) {
        html += "<tr>";
        // The order runs down the left half and then down the right: of 36 functions, the first
        // row shows entries 0 and 18, the last 17 and 35.
        for (const int number : {i, i + half}) {
            // Only an odd count gets here, in its last row: with 37 functions, row 18 would ask
            // for entry 37, one past the end. The test has to come before FunctionNames is
            // indexed, and the two empty cells keep the row four wide.
            if (number >= FunctionCount) {
                html += "<td></td><td></td>";
                continue;
            }
            const FunctionEntry& entry = FunctionNames[number];
            html += "<td><tt>";
            worked::AppendHtmlText(html, entry.Name);
            html += "(x)</tt></td><td>";
            worked::AppendHtmlText(html, entry.Meaning);
            html += "</td>";
        }
        html += "</tr>";
    }
    return html + "</table>";
}

// One row of the command table: caption, keys, what it does (HTML).
void AppendRow(std::string& html, std::string_view caption, std::string_view shortcut, std::string_view summary) {
    html += "<tr><td>";
    // The accelerator mark goes before the text is written as HTML, where & has a meaning of its
    // own: "&Печать" becomes "Печать".
    worked::AppendHtmlText(html, PlainCaption(caption));
    html += "</td><td>";
    // An item without a shortcut, such as "&Выход", still gets its cell, left empty, so that the
    // summary stays in the third column.
    worked::AppendHtmlText(html, shortcut);
    html += "</td><td>";
    // Appended as it stands, because a summary may carry markup. A literal < or & in a HelpSummary
    // or HelpLine must therefore be written as an entity in its table.
    html += summary;
    html += "</td></tr>";
}

// One row per menu item in menu order: the «Файл» menu's, the commands of
// the command table, the «Помощь» menu's.
std::string CommandRows() {
    std::string html;
    // MenuItems holds both menus, so it is walked twice with a filter, and the commands go in
    // between. A value added to WindowMenu would get no rows until a pass for it is added here.
    for (const MenuItem& item : MenuItems())
        if (item.Menu == WindowMenu::File) AppendRow(html, item.Caption, item.Shortcut, item.HelpLine);
    for (const CommandEntry& entry : CommandTable())
        AppendRow(html, entry.Caption, entry.Shortcut, entry.HelpSummary);
    for (const MenuItem& item : MenuItems())
        if (item.Menu == WindowMenu::Help) AppendRow(html, item.Caption, item.Shortcut, item.HelpLine);
    return html;
}

} // namespace

// Builds the page anew on each call by appending in reading order: fixed text up to the command
// table's header, the rows from CommandRows, more fixed text, then the function table. The result
// is a fragment without html or body tags.
std::string HelpHtml() {
    // The prose is fixed text. The figures it quotes, such as the 1E-12 threshold, the 12
    // significant digits or the digits shown by each method, are not read from the code that
    // applies them, so a change there has to be repeated here.
    std::string html(
        "<h2>Tavrix: как записать задачу</h2>"
        "<p>Задача вводится в верхнее поле, ответ с ходом решения появляется в нижнем поле. "
        "Каждая новая задача дописывается под предыдущими; кнопка «Очистить результаты» очищает поле.</p>"

        "<h3>Матрица</h3>"
        "<p>Одна строка матрицы на строке поля, элементы через запятую. Пробелы вокруг элементов не важны, "
        "но пробел между цифрами — ошибка: <tt>1 2</tt> не читается как 12.</p>"
        "<pre>1,2\n3,4</pre>"
        "<p>Для системы уравнений вводится расширенная матрица: коэффициенты каждого уравнения, "
        "а за ними его правая часть. Система</p>"
        "<pre>2x +  y = 5\n x + 3y = 10</pre>"
        "<p>записывается так:</p>"
        "<pre>2,1,5\n1,3,10</pre>"

        "<h3>Дроби и десятичные числа</h3>"
        "<p>Элемент — целое число, десятичное число (<tt>0.5</tt>, <tt>-1.25</tt>, с порядком: <tt>15E-1</tt>) "
        "или дробь через косую черту (<tt>3/4</tt>, <tt>-1/2</tt>) — в обоих режимах. В режиме «Дроби» "
        "десятичное число — это его точная дробь: <tt>0.2</tt> — это 1/5, <tt>15E-1</tt> — 3/2. В режиме "
        "«Числа» дробь — это частное: <tt>1/2</tt> — это 0.5.</p>"
        "<p>Точка всегда отделяет дробную часть, какие бы ни были региональные настройки. Чтобы писать "
        "десятичную запятую, разделяйте элементы строки точкой с запятой: <tt>0,2; 0,5; 1,9</tt> — "
        "это строка из трёх элементов (0,2x + 0,5y = 1,9). В строке без точки с запятой запятая разделяет "
        "элементы: <tt>1,5</tt> — это два элемента, 1 и 5. Число неизвестных считается по разделителям "
        "первой строки. В выражениях годятся и точка, и запятая вашей системы.</p>"

        "<h3>Команды</h3>"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
        "<tr><th>Команда</th><th>Клавиши</th><th>Что делает</th></tr>");
    // The literal above ends inside an open table with three header cells, matching the three
    // cells that AppendRow writes; the next literal closes it.
    html += CommandRows();
    html += "</table>"

            "<h3>Режим</h3>"
            "<p><b>Дроби</b> (выбран при запуске): точные вычисления с обыкновенными дробями, ответ вида "
            "<tt>7/2</tt>. <b>Числа</b>: десятичные числа; в ответе все знаки верны: у определителя два знака "
            "после разделителя, у правила Крамера три, у метода Гаусса четыре. "
            "Режим действует на все матричные команды; выражения всегда вычисляются в десятичных числах.</p>"
            "<p>Обратная матрица, определитель любого порядка, ранг, исследование системы и матричный метод "
            "в режиме «Дроби» считают точно с дробями любой длины (в элементах — целые и десятичные числа до 30 цифр). "
            "В режиме «Числа» они считают число нулём, если его модуль не больше 1E-12, умноженного на "
            "наибольший модуль введённых элементов (а если все введённые элементы — нули, то только сам ноль); "
            "окончательные значения выводятся не более чем с 12 значащими цифрами (последние цифры числа, "
            "вычисленного в двоичной арифметике, — шум округления: 0.0814, а не 0.0813999999999998).</p>"

            "<h3>Выражения</h3>"
            "<p>Действия <tt>+ - * / ^</tt> и круглые скобки. Сначала выполняется степень, затем умножение и "
            "деление, затем сложение и вычитание; действия одного уровня — слева направо: <tt>2*3^2</tt> — это "
            "18, <tt>8/2^2</tt> — 2, а <tt>2^3^2</tt> — это (2^3)^2 = 64. "
            "Знак минус можно поставить в самом начале или перед числом: <tt>-2^2</tt> — это −4.</p>"
            "<p>Константы <tt>PI</tt> и <tt>E</tt>; шестнадцатеричные числа вида <tt>$FF</tt>. "
            "Большие и маленькие буквы не различаются, пробелы и переносы строк не важны. "
            "Аргумент функции всегда в скобках: <tt>sin(x)</tt>.</p>"

            "<h3>Примеры</h3>"
            "<p>Скопируйте пример в верхнее поле и выберите команду.</p>"
            "<pre>sin(pi/2)+ln(10)^2*3-sqrt(16)/(1+2)</pre>"
            "<pre>tg(pi/4)+ctg(pi/4)</pre>"
            "<pre>2,1,-1,8\n-3,-1,2,-11\n-2,1,2,-3</pre>"
            "<p>(метод Гаусса: X[1] = 2, X[2] = 3, X[3] = -1)</p>"
            "<pre>1/2,1/3\n1/4,1/5</pre>"
            "<p>(определитель в режиме «Дроби»)</p>"

            "<h3>Функции</h3>";
    // The text ends with the heading «Функции», so the table has to follow directly.
    return html + FunctionTable();
}

} // namespace tavrix
