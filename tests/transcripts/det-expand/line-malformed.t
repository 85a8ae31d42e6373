# A last line of another form.
args: det-expand
stdin:
1,2
3,4
по диагонали
stdout:
stderr:
Последняя строка — «по строке i» или «по столбцу j», где i и j — номера.
status: 1
