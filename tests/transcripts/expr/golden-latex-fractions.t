# The golden LaTeX of expr in fractions: written by tools/golden-transcripts.py.
args: --separator . --format latex expr
stdin:
2*3^2+sin(0)
stdout:
\documentclass[12pt]{article}
\usepackage{cmap}
\usepackage[T2A]{fontenc}
\usepackage[utf8]{inputenc}
\usepackage[russian]{babel}
\usepackage{textcomp}
\usepackage[fleqn]{amsmath}
\setlength{\mathindent}{1em}
\setlength{\parindent}{0pt}
\allowdisplaybreaks
\newcommand{\wordbreak}{\hspace{0pt plus 1fil}\allowbreak\hspace{0pt plus -1fil}}
\begin{document}
\section*{Задание 1. Вычислить выражение}
\noindent 2*3\textasciicircum{}2+sin(0)\par
\medskip

\[ \boxed{\text{Ответ}\colon\ 18} \]
\end{document}
stderr:
status: 0
