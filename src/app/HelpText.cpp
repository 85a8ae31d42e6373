// The help page. Its function table is generated from FunctionNames, the one
// table the scanner and the evaluator use.
#include "app/HelpText.h"

#include "Parsing/Functions.h"

namespace tavrix {

namespace {

QString FromView(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The 36 functions in table order, two functions to a row of the table.
QString FunctionTable() {
    QString html = QStringLiteral("<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
                                  "<tr><th>Функция</th><th>Значение</th><th>Функция</th><th>Значение</th></tr>");
    const int half = (FunctionCount + 1) / 2;
    for (int i = 0; i < half; ++i) {
        html += QStringLiteral("<tr>");
        for (const int number : {i, i + half}) {
            if (number >= FunctionCount) {
                html += QStringLiteral("<td></td><td></td>");
                continue;
            }
            const FunctionEntry& entry = FunctionNames[number];
            html += QStringLiteral("<td><tt>%1(x)</tt></td><td>%2</td>")
                        .arg(FromView(entry.Name).toHtmlEscaped(), FromView(entry.Meaning).toHtmlEscaped());
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

QString HelpHtml() {
    return QStringLiteral(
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
               "<p>Дроби пишутся через косую черту: <tt>3/4</tt>, <tt>-1/2</tt>. Десятичные числа — "
               "с разделителем вашей системы: <tt>0.5</tt>, или в форме с порядком: <tt>15E-1</tt> (это 1,5).</p>"
               "<p>Если в ваших региональных настройках дробная часть отделяется запятой, запятая в матрице "
               "всё равно разделяет элементы. Тогда пишите десятичные числа в форме с порядком: "
               "<tt>15E-1</tt> вместо 1,5, <tt>25E-2</tt> вместо 0,25.</p>"

               "<h3>Команды</h3>"
               "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\">"
               "<tr><th>Команда</th><th>Клавиши</th><th>Что делает</th></tr>"
               "<tr><td>Метод Гаусса</td><td>Ctrl+G</td><td>Решает систему до 29 неизвестных исключением: "
               "матрица после каждого шага, затем ответы.</td></tr>"
               "<tr><td>Правило Крамера</td><td>Ctrl+K</td><td>Решает систему из 2 или 3 неизвестных: каждый "
               "определитель с разложением, затем каждое неизвестное как частное.</td></tr>"
               "<tr><td>Определитель</td><td>Ctrl+D</td><td>Раскладывает определитель матрицы 2×2 или 3×3 "
               "(одно число выводится как есть).</td></tr>"
               "<tr><td>Вычислить выражение</td><td>Ctrl+E</td><td>Вычисляет выражение из верхнего поля; "
               "ответ заменяет содержимое нижнего поля.</td></tr>"
               "<tr><td>Печать</td><td>Ctrl+P</td><td>Печатает результаты.</td></tr>"
               "<tr><td>Сохранить в PDF…</td><td>Ctrl+Shift+S</td><td>Сохраняет результаты в файл PDF.</td></tr>"
               "<tr><td>Справка</td><td>F1</td><td>Открывает это окно.</td></tr>"
               "</table>"

               "<h3>Режим</h3>"
               "<p><b>Дроби</b> (выбран при запуске): точные вычисления с обыкновенными дробями, ответ вида "
               "<tt>7/2</tt>. <b>Числа</b>: десятичные числа, в ответе два знака после разделителя. "
               "Режим действует на три матричные команды; выражения всегда вычисляются в десятичных числах.</p>"

               "<h3>Выражения</h3>"
               "<p>Действия <tt>+ - * / ^</tt> и круглые скобки. Умножение, деление и степень выполняются "
               "слева направо с одинаковым приоритетом: <tt>2*3^2</tt> — это 36, а <tt>2*(3^2)</tt> — 18. "
               "Знак минус можно поставить в самом начале или перед числом: <tt>-2^2</tt> — это −4.</p>"
               "<p>Константы <tt>PI</tt> и <tt>E</tt>; шестнадцатеричные числа вида <tt>$FF</tt>. "
               "Большие и маленькие буквы не различаются, пробелы и переносы строк не важны. "
               "Аргумент функции всегда в скобках: <tt>sin(x)</tt>.</p>"

               "<h3>Примеры</h3>"
               "<p>Скопируйте пример в верхнее поле и выберите команду.</p>"
               "<pre>sin(pi/2)+ln(10)^2*3-sqrt(16)/(1+2)</pre>"
               "<pre>tg(pi/4)+ctg(pi/4)</pre>"
               "<pre>2,1,-1,8\n-3,-1,2,-11\n-2,1,2,-3</pre>"
               "<p>(метод Гаусса: x1 = 2, x2 = 3, x3 = -1)</p>"
               "<pre>1/2,1/3\n1/4,1/5</pre>"
               "<p>(определитель в режиме «Дроби»)</p>"

               "<h3>Функции</h3>") +
           FunctionTable();
}

} // namespace tavrix
