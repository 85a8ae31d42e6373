// The help page. Its command table is made from the command table, its
// function table from FunctionNames, the one table the scanner and the evaluator use.
#include "shell/HelpPage.h"

#include "Parsing/Functions.h"
#include "shell/CommandTable.h"
#include "worked/Renderers.h"

namespace tavrix {

namespace {

// The 36 functions in table order, two functions to a row of the table.
std::string FunctionTable() {
    std::string html = "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                       "<tr><th>Функция</th><th>Значение</th><th>Функция</th><th>Значение</th></tr>";
    const int half = (FunctionCount + 1) / 2;
    for (int i = 0; i < half; ++i) {
        html += "<tr>";
        for (const int number : {i, i + half}) {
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

// One row per command of the command table, then the window's own commands.
std::string CommandRows() {
    std::string html;
    for (const CommandEntry& entry : CommandTable()) {
        html += "<tr><td>";
        worked::AppendHtmlText(html, PlainCaption(entry));
        html += "</td><td>";
        worked::AppendHtmlText(html, entry.Shortcut);
        html += "</td><td>";
        html += entry.HelpSummary;
        html += "</td></tr>";
    }
    return html;
}

} // namespace

std::string HelpHtml() {
    std::string html(
        "<h2>Tavrix: как записать задачу</h2>"
        "<p>Задача вводится в верхнее поле, ответ с ходом решения появляется в нижнем поле. "
        "Каждая новая задача дописывается под предыдущими; кнопка «Очистить результаты» очищает поле.</p>"

        "<h3>Матрица</h3>"
        "<p>Одна строка матрицы на строке поля, элементы через запятую. Пробелы не важны.</p>"
        "<pre>1,2\n3,4</pre>"
        "<p>Для системы уравнений вводится расширенная матрица: коэффициенты каждого уравнения, "
        "а за ними его правая часть. Система</p>"
        "<pre>2x +  y = 5\n x + 3y = 10</pre>"
        "<p>записывается так:</p>"
        "<pre>2,1,5\n1,3,10</pre>"

        "<h3>Дроби и десятичные числа</h3>"
        "<p>В режиме «Дроби» элемент — целое число или дробь через косую черту: <tt>3</tt>, <tt>3/4</tt>, "
        "<tt>-1/2</tt>. В режиме «Числа» элементы — десятичные числа: <tt>0.5</tt>, или в форме с порядком: "
        "<tt>15E-1</tt> (это 1,5).</p>"
        "<p>Если в ваших региональных настройках дробная часть отделяется запятой, запятая в матрице "
        "всё равно разделяет элементы: <tt>1,5</tt> — это два элемента, 1 и 5. Тогда пишите десятичные "
        "числа в форме с порядком: <tt>15E-1</tt> вместо 1,5, <tt>25E-2</tt> вместо 0,25. "
        "В выражениях годятся и точка, и запятая вашей системы.</p>"

        "<h3>Команды</h3>"
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
        "<tr><th>Команда</th><th>Клавиши</th><th>Что делает</th></tr>");
    html += CommandRows();
    html += "<tr><td>Печать</td><td>Ctrl+P</td><td>Печатает результаты.</td></tr>"
            "<tr><td>Сохранить в PDF…</td><td>Ctrl+Shift+S</td><td>Сохраняет результаты в файл PDF.</td></tr>"
            "<tr><td>Справка</td><td>F1</td><td>Открывает это окно.</td></tr>"
            "</table>"

            "<h3>Режим</h3>"
            "<p><b>Дроби</b> (выбран при запуске): точные вычисления с обыкновенными дробями, ответ вида "
            "<tt>7/2</tt>. <b>Числа</b>: десятичные числа; в ответе все знаки верны: у определителя два знака "
            "после разделителя, у правила Крамера три, у метода Гаусса четыре. "
            "Режим действует на все матричные команды; выражения всегда вычисляются в десятичных числах.</p>"
            "<p>Обратная матрица, определитель любого порядка, ранг, исследование системы и матричный метод "
            "в режиме «Дроби» считают точно с дробями любой длины (в элементах — целые числа до 30 цифр). "
            "В режиме «Числа» они считают число нулём, если его модуль не больше 1E-12, умноженного на "
            "наибольший модуль введённых элементов (а если все введённые элементы — нули, то только сам ноль); "
            "окончательные значения выводятся с 15 значащими цифрами.</p>"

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
    return html + FunctionTable();
}

} // namespace tavrix
